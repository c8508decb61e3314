/*
 * Holds the process-wide service pointers and the upload maker that the rest of the app asks for.
 * The setters only replace a pointer and delete nothing, so whoever wires a service keeps it alive
 * while it is in use; until then the getter returns null.
 */
#include "platform/Platform.h"

#include "service/FileUpload.h"

namespace {
SettingsStore *s_settings = nullptr;
UrlOpener *s_urlOpener = nullptr;
PicturePicker *s_picker = nullptr;
SocialClient *s_social = nullptr;
Platform::FileUploadFactory s_uploadFactory;
} // namespace

SettingsStore *Platform::settings() { return s_settings; }
void Platform::setSettings(SettingsStore *store) { s_settings = store; }
UrlOpener *Platform::urlOpener() { return s_urlOpener; }
void Platform::setUrlOpener(UrlOpener *opener) { s_urlOpener = opener; }
PicturePicker *Platform::picturePicker() { return s_picker; }
void Platform::setPicturePicker(PicturePicker *picker) { s_picker = picker; }
SocialClient *Platform::socialClient() { return s_social; }
void Platform::setSocialClient(SocialClient *client) { s_social = client; }

FileUpload *Platform::makeFileUpload(QObject *parent)
{
    // An empty factory tests false, so setting one brings back HttpFileUpload.
    if (s_uploadFactory)
        return s_uploadFactory(parent);
    return new HttpFileUpload(parent);
}

void Platform::setFileUploadFactory(FileUploadFactory factory)
{
    s_uploadFactory = std::move(factory);
}
