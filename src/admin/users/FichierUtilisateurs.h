#pragma once
// The application user file: the users of the program kept in a file of their own, in four
// sections (server profiles, users, usage profiles, assignments), each a version, a record
// count, the highest ident handed out, the records and an end marker, little-endian.
//
// Reading takes the whole file first and checks every count against the bytes left: a file
// that cannot be read whole (cut inside a section, a wrong end marker) is left exactly as it
// was and the base holds its defaults only. A file held by another program is tried again a
// few times on the given clock, then left alone. Writing replaces the file whole and safely.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace brevanor {

class TBaseUtilisateurDApplication;

inline constexpr std::uint32_t VersionFichierProfilsServeur = 4, VersionFichierUtilisateurs = 9,
                               VersionFichierGroupes = 7, VersionFichierAffectations = 1;
inline constexpr std::uint32_t MarqueFichierProfilsServeur = 555, MarqueFichierUtilisateurs = 666,
                               MarqueFichierGroupes = 666, MarqueFichierAffectations = 555;
inline constexpr std::uint32_t TailleFichierProfilServeur = 456, TailleFichierHachage = 128;
inline constexpr int EssaisOuvertureFichierUtilisateurs = 5;
inline constexpr std::chrono::milliseconds PauseOuvertureFichierUtilisateurs{200};

// The program's rights converter: a usage profile of a section of version 1 gets every right
// from 1 to 255; the other versions keep theirs.
void ConvertirDroitsFichierUtilisateurs(std::uint32_t version, std::uint8_t* droits);

// How the file is reached: the pause between two tries of a held file (the program waits;
// tests count), and the rights converter called for every usage profile read from a section
// of a version other than the current one (its version, the 32 bytes of rights): the
// program's unless another is given.
struct TOptionsFichierUtilisateurs {
  std::function<void(std::chrono::milliseconds)> Attendre;
  std::function<void(std::uint32_t version, std::uint8_t* droits)> ConvertirDroits = ConvertirDroitsFichierUtilisateurs;
};

enum class TIssueChargement : std::uint8_t {
  Lu,          // read whole (or created empty), then written again
  Illisible,   // a read error: defaults in memory, the file untouched
  Verrouille,  // held by another program after every try: defaults in memory, the file untouched
  Inaccessible // could not be opened: defaults in memory
};

class TFichierUtilisateurs {
 public:
  // The file of that name for that base; every saved change of the base's tables writes it.
  TFichierUtilisateurs(TBaseUtilisateurDApplication& base, std::string chemin, TOptionsFichierUtilisateurs options = {});
  ~TFichierUtilisateurs();
  TFichierUtilisateurs(const TFichierUtilisateurs&) = delete;
  TFichierUtilisateurs& operator=(const TFichierUtilisateurs&) = delete;

  // Reads the file into the base (the base's built-in records then ensured), and writes it
  // again when it was read whole.
  TIssueChargement Charger();
  // Writes the whole file; false when it could not be replaced. Nothing while loading.
  bool Enregistrer();
  // The file's bytes for the base as it is.
  std::string Contenu() const;
  // Reads the bytes into the base without touching any file; false on a read error (the
  // records of the sections read whole before it are kept).
  bool LireContenu(std::string_view octets);
  bool EnChargement() const { return Chargement; }
  // What made the last reading fail, when a message says more than the failure itself (an
  // ident beyond the last usable one); empty otherwise.
  const std::string& Erreur() const { return MessageErreur; }

 private:
  TBaseUtilisateurDApplication& Base;
  std::string Chemin;
  TOptionsFichierUtilisateurs Options;
  bool Chargement = false;
  std::string MessageErreur;
  // What the base's subscriber reaches: this file while it lives.
  std::shared_ptr<TFichierUtilisateurs*> Lien;
};

}  // namespace brevanor
