// The fixture every core test starts from: document globals reset, the settings folder pointed at a
// fresh temporary directory, and everything the test built freed at the end.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/voltaroker.h"

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file with the given text (lines separated by "\n", written with CR LF).
    void ecritReglages(const std::string& texte) const;
    // Runs cas as an ordinary user, so that file permissions bind it: directly when the tests do not
    // run as root; as root (as CI does), in a child process that gives its privileges up for those of
    // "nobody", after handing it the test folder. The child's failures are reported and fail the test.
    void sansPrivileges(const std::function<void()>& cas) const;
    std::filesystem::path dossier;
};

// Writes past the given size fail with EFBIG, as on a full disk, while the guard lives.
class LimiteTailleFichier {
public:
    explicit LimiteTailleFichier(rlim_t octets);
    ~LimiteTailleFichier();
    LimiteTailleFichier(const LimiteTailleFichier&) = delete;
    LimiteTailleFichier& operator=(const LimiteTailleFichier&) = delete;

private:
    rlimit avant{};
    void (*signalAvant)(int) = nullptr;
};

// Appends a new element to listeObjets; the fixture's document reset frees it.
template <typename T>
T* ajoute(std::unique_ptr<T> o) {
    T* brut = o.release();
    listeObjets.Add(brut);
    return brut;
}

// Appends a wire from terminal borneDebut of debut to terminal borneFin of fin.
Tlien* fil(TObjet* debut, int borneDebut, TObjet* fin, int borneFin);

// Test texts are written with "\n"; files use CR LF.
std::string crlf(std::string_view texte);
std::string litFichier(const std::filesystem::path& chemin);
void ecritFichier(const std::filesystem::path& chemin, const std::string& octets);
