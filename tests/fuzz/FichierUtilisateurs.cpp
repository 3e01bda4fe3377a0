// Fuzz target: outside bytes read as the application user file, into a user base of its own,
// its built-in records then ensured. A file read whole is written again; that form reads back
// into another base and is written again byte for byte the same; no user record keeps password
// bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Fuzz.h"
#include "admin/users/BasesUtilisateurs.h"
#include "admin/users/FichierUtilisateurs.h"
#include "model/people/Utilisateurs.h"
#include "netbase/ContexteApplication.h"
#include "platform/MotsDePasse.h"

namespace {

// The file's form after reading the bytes into a new program's user base; false when the
// bytes cannot be read whole.
bool fichierUtilisateursLire(std::string_view octets, bool defauts, std::string& ecrit) {
  using namespace brevanor;
  TContexteApplication contexte;
  TBasesUtilisateurs bases(contexte);
  auto application = std::make_unique<TBaseUtilisateurDApplication>(bases);
  TBaseUtilisateurDApplication& base = *application;
  if (!bases.Inscrire(std::move(application), true)) std::abort();
  TFichierUtilisateurs fichier(base, std::string());
  const bool lu = fichier.LireContenu(octets);
  if (defauts) base.InitialiserParDefaut();
  for (std::uint32_t n : base.ListerElements(GenreElementUtilisateur::Utilisateur, 0)) {
    const TypeUtilisateur u = base.LireElement(GenreElementUtilisateur::Utilisateur, n).Utilisateur;
    for (std::uint8_t o : u.MotDePasseAncien)
      if (o != 0) std::abort();
  }
  ecrit = fichier.Contenu();
  return lu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  static const bool couts = (platform::DefinirCoutsHachage(platform::CoutsHachageMinimaux()), true);
  (void)couts;
  std::string premier, second;
  if (!fichierUtilisateursLire(std::string_view(reinterpret_cast<const char*>(donnees), taille), true, premier))
    return 0;
  if (!fichierUtilisateursLire(premier, false, second) || second != premier) std::abort();
  fuzz::Ramasser();
  return 0;
}
