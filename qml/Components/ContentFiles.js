.pragma library

// The URL of a content file the operator chose, or "" when the folder does
// not hold it (a name left over from other content shows nothing, and warns
// of nothing).
function url(folderUrl, name, names) {
    if (!name || !names || names.indexOf(name) < 0)
        return ""
    return folderUrl + name
}

// The operator's logo when its file is there, else the brand's.
function logoUrl(folderUrl, name, names) {
    var chosen = url(folderUrl, name, names)
    return chosen !== "" ? chosen : "qrc:/images/QUELM_Brand_Logo.png"
}
