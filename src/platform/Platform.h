#pragma once

class SettingsStore;
class UrlOpener;
class PicturePicker;
class SocialClient;
class FileUpload;
class QObject;

#include <functional>

// The platform services the app uses, wired once at start-up (the app wires
// the real ones, tests wire fakes). Screens ask here, never construct them.
namespace Platform {
SettingsStore *settings();
void setSettings(SettingsStore *store);

UrlOpener *urlOpener();
void setUrlOpener(UrlOpener *opener);

PicturePicker *picturePicker();
void setPicturePicker(PicturePicker *picker);

SocialClient *socialClient();
void setSocialClient(SocialClient *client);

// Uploads are made per screen; tests swap the maker.
using FileUploadFactory = std::function<FileUpload *(QObject *parent)>;
FileUpload *makeFileUpload(QObject *parent);
void setFileUploadFactory(FileUploadFactory factory);
} // namespace Platform
