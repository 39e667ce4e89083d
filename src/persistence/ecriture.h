// The file boundary: the one reader of the files the program loads, and the one writer of every file
// it produces (diagrams, the settings file, exported text and images). A write either leaves the previous
// file whole or replaces it whole, and keeps what the file was: its mode, its owner, its other names, and the
// link that leads to it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/erreur_fichier.h"

// The path a name leads to once every symbolic link at its end is followed, including a last link
// that points at nothing yet (the file it names is the one to create). Throws ErreurFichier on a
// loop of links.
std::string cheminReel(const std::string& chemin);

// Whether both paths name one existing file, however reached: links, "./", other hard links.
bool memeFichier(const std::string& a, const std::string& b);

// Writes donnees to the file at chemin (followed through its links). Normally through a temporary
// file in the target's folder, flushed to the disk, renamed over the target, then the folder flushed:
// a crash or a full disk leaves either the old file or the new one. A file with other hard links, or
// whose owner this user cannot give a new file, is instead copied aside, rewritten in place (so every
// name and the owner stay) and restored from the copy if that fails; two such rewrites of one file never
// run at once, the second is refused. A read-only file, a folder or a
// device is refused. Stale temporary files that an interrupted run of the program left in the folder
// are removed first. Throws ErreurFichier naming chemin and the reason.
void remplaceFichier(const std::string& chemin, std::string_view donnees);

// When a save that rewrites chemin in place was killed before it ended (its content may be part new,
// part old), puts the previous content back from the copy that save kept and removes the copy;
// answers whether it did. Throws ErreurFichier, naming the copy, when the content cannot be put back.
bool restaureCopieInterrompue(const std::string& chemin);

// The most a file may hold for the program to load it; beyond this, it is no diagram or settings.
constexpr std::size_t tailleMaximaleLue = 64u << 20;

// The bytes of the file at chemin; nothing when there is no such file. Refuses, with ErreurFichier
// naming chemin and the reason, what is not a regular file (a folder, a device that never ends, a
// pipe that may never be written) and a file larger than tailleMaximaleLue; never waits for a writer.
std::optional<std::string> litOctets(const std::string& chemin);
