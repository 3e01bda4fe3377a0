// The dBase reader: the rest of the input is the file, opened, walked and every field of each
// record read by its type. The first byte chooses the error mode (bits 0-1), the trimming
// (bit 2) and the OEM code page (bit 3). The reader answers a bad file with its own errors;
// a record it hands on has the fields it described, all within the record.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "Fuzz.h"
#include "exchange/dbase/FichiersDBase.h"
#include "platform/Texte.h"

namespace {

const std::string& dbaseFuzzChemin() {
  static const std::string chemin = "/tmp/brevanor-fuzz-dbase-" + std::to_string(::getpid()) + ".dbf";
  return chemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  static const bool oem = (brevanor::InitialiserDBase(), true);
  (void)oem;
  const fuzz::TEntree entree(donnees, taille);
  std::ofstream(dbaseFuzzChemin(), std::ios::binary | std::ios::trunc) << entree.Reste;
  brevanor::TContexteDBase contexte;
  contexte.ModeErreur = entree.Choix & 3;
  contexte.Epurer = (entree.Choix & 4) == 0;
  const bool convertir = (entree.Choix & 8) != 0;
  std::size_t messages = 0;
  contexte.Afficher = [&](const std::string&) { ++messages; };
  try {
    brevanor::LireFichierDBase(contexte, dbaseFuzzChemin(), [&](brevanor::TypeFichierDBase& f) {
      if (f.Tampon.size() != f.LongueurEnregistrement() || static_cast<unsigned char>(f.Tampon[0]) >= '*') __builtin_trap();
      for (const brevanor::TChampDBase& c : f.Champs) {
        if (c.Position < 1 || c.Position + c.Longueur() > f.Tampon.size()) __builtin_trap();
        const std::string nom = c.Nom();
        switch (c.Type()) {
          case 'N': (void)brevanor::LireNombreDBase(f, nom); break;
          case 'D': (void)brevanor::LireDateDBase(f, nom); break;
          default: {
            // Read from the first field of that name (two fields may share one).
            const std::string texte = brevanor::LireChaineDBase(f, nom, convertir);
            const brevanor::TChampDBase* lu = brevanor::DescripteurDeChamp(f, nom);
            if (lu == nullptr || platform::NombreCaracteres(texte) > lu->Longueur()) __builtin_trap();
          }
        }
      }
      std::string valeur;
      (void)brevanor::AccederChamp(f, "ABSENT", false, convertir, valeur);
      return false;
    });
  } catch (const platform::EConvertError&) {
  }
  fuzz::Ramasser();
  return 0;
}
