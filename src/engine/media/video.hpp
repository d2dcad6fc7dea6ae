// A film in the display tree, decoded by the system's FFmpeg.
#pragma once

#include "engine/display/group.hpp"

class FilmDecoder;

struct VideoOptions {
    /// A resource.
    std::string path;
    /// The film is fitted into this, between black bands.
    Rect area = stageRect;
    /// Runs once, in a later frame: at the end, after an error, or straight away when there is no such file.
    Callback<> onEnded;
    Callback<const std::string&> onError;
};

/// It plays from the moment it is built; removing it stops it.
class Video : public DisplayObject {
public:
    explicit Video(VideoOptions options);
    ~Video() override;

    int framesShown() const { return shownCount; }

    Rect localBounds() const override { return anchored(options.area.size()); }
    void paint(Painter& painter) const override;

private:
    bool advance();
    void stop();
    void finish();

    VideoOptions options;
    std::unique_ptr<FilmDecoder> decoder;
    /// When the first frame was shown.
    double startedAt = 0;
    bool hasSound = false;
    std::shared_ptr<const Picture> picture;
    int shownCount = 0;
};

Handle<Video> newVideo(Handle<Group> parent, VideoOptions options);
