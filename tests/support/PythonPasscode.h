#pragma once

#include <QByteArray>
#include <QProcess>
#include <QList>
#include <QString>
#include <QStringList>

// A file's passcode as a separate implementation computes it (Python's
// hashlib): MD5 over 1024-byte blocks through one buffer, a short last block
// completed by what the buffer held before, each digest byte plus the key's
// byte modulo 256, as 32 lower-case hexadecimal characters.
inline QByteArray pythonPasscode(const QString &path, const QByteArray &key)
{
    QProcess p;
    p.start("python3", {"-c",
                        "import hashlib,sys\n"
                        "data=open(sys.argv[1],'rb').read(); buf=bytearray(1024); h=hashlib.md5()\n"
                        "for i in range(0,len(data),1024):\n"
                        "  c=data[i:i+1024]; buf[:len(c)]=c; h.update(bytes(buf))\n"
                        "d=h.digest(); k=sys.argv[2].encode()\n"
                        "print(bytes((d[i]+k[i])%256 for i in range(16)).hex(),end='')\n",
                        path, QString::fromLatin1(key)});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// The same for many files in one interpreter run (starting Python costs
// seconds on a loaded machine): one passcode a path, in order.
inline QList<QByteArray> pythonPasscodes(const QStringList &paths, const QByteArray &key)
{
    QProcess p;
    p.start("python3", QStringList{"-c",
                                   "import hashlib,sys\n"
                                   "k=sys.argv[1].encode()\n"
                                   "for path in sys.argv[2:]:\n"
                                   "  data=open(path,'rb').read(); buf=bytearray(1024); h=hashlib.md5()\n"
                                   "  for i in range(0,len(data),1024):\n"
                                   "    c=data[i:i+1024]; buf[:len(c)]=c; h.update(bytes(buf))\n"
                                   "  d=h.digest()\n"
                                   "  print(bytes((d[i]+k[i])%256 for i in range(16)).hex())\n",
                                   QString::fromLatin1(key)}
                           + paths);
    p.waitForFinished(30000);
    QList<QByteArray> codes = p.readAllStandardOutput().split('\n');
    codes.removeAll(QByteArray());
    return codes;
}
