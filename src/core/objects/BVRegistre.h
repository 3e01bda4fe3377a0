#pragma once
// Registry wrapper over the settings store: reads 32-bit values under a root key of the
// machine hive and writes texts to the user's hive, keeping the last failure as a flag and
// a message. It never raises.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objects/Classe.h"
#include "platform/Reglages.h"

namespace brevanor {

// A key path or value name: at most 255 characters, longer ones are cut.
using TypeNomCle = std::string;
inline constexpr std::size_t LongueurMaxNomCle = 255;

class TRegistre : public TObject {
  BV_CLASSE(TRegistre)

 public:
  TRegistre() = default;

  const TypeNomCle& GetRacine() const { return Racine; }
  void SetRacine(std::string_view racine);
  bool GetErreur() const { return Erreur; }
  const std::string& GetMessageErreur() const { return MessageErreur; }

  // The 32-bit value of that name under Racine in the machine hive, or the default when it
  // cannot be read.
  std::int32_t LireEntierMachine(std::string_view nom, std::int32_t defaut);
  void EcrireChaineUtilisateur(std::string_view chemin, std::string_view nom, std::string_view texte);

  // Reads the value into valeur, left unchanged on failure. The key is opened for reading
  // only: a read never creates it.
  void LireEntier(platform::TRuche ruche, std::string_view chemin, std::int32_t& valeur, std::string_view nom);
  // Creates or opens the key and writes the text; the machine hive is read-only.
  void EcrireChaine(platform::TRuche ruche, std::string_view chemin, std::string_view texte, std::string_view nom);

 protected:
  TypeNomCle Racine;
  bool Erreur = false;
  std::string MessageErreur;
};

}  // namespace brevanor
