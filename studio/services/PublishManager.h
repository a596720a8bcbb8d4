#pragma once
// The studio's publisher pages: the store page of this app.

class PublishManager {
public:
    // Opens the app's store page.
    static void OpenProductPage();
};
