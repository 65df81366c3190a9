#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// A file's passcode as a separate implementation computes it (Python's
// hashlib): MD5 over 1024-byte blocks of one reused buffer, each digest
// byte plus the key's character, as 32 lower-case hexadecimal digits.
namespace PythonPasscode {

inline QByteArray of(const QString &path, const QByteArray &key)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import hashlib,sys\n"
                            "data=open(sys.argv[1],'rb').read(); buf=bytearray(1024); h=hashlib.md5()\n"
                            "for i in range(0,len(data),1024):\n"
                            "  c=data[i:i+1024]; buf[:len(c)]=c; h.update(bytes(buf))\n"
                            "d=h.digest(); k=sys.argv[2].encode()\n"
                            "print(bytes((d[i]+k[i])%256 for i in range(16)).hex(),end='')\n"),
             path, QString::fromLatin1(key)});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

} // namespace PythonPasscode
