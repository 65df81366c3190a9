.pragma library

// What a screen does when its video fails, one rule for every screen that
// plays one: free the file cache and try again after 1, 2 and 4 seconds;
// after the third retry the screen goes on without its video (and logs it
// once). A damaged file stays damaged: restarting the program would not
// mend it.
var retryMax = 3
var firstPauseMs = 1000

// The pause before the next attempt after that many retries, or -1 when the
// screen gives the video up.
function pauseBefore(retries) {
    return retries >= retryMax ? -1 : firstPauseMs * Math.pow(2, retries)
}
