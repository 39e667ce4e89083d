// The one error every file operation of the core reports: the file's path and the system's reason.
#pragma once

#include <stdexcept>
#include <string>

// A file that exists but cannot be read, or cannot be written.
class ErreurFichier : public std::runtime_error {
public:
    ErreurFichier(const std::string& chemin, const std::string& raison);
    const std::string& chemin() const { return Fchemin; }
    const std::string& raison() const { return Fraison; }

private:
    std::string Fchemin;
    std::string Fraison;
};
