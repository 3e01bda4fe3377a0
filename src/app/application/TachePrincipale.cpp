#include "app/application/TachePrincipale.h"

#include <exception>
#include <filesystem>

#include "app/application/BaseApplication.h"
#include "app/application/TacheCalcul.h"
#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "core/services/Verification.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierBase.h"
#include "netbase/FichierReseau.h"

namespace brevanor {

namespace {

void tacheParcourir(TResultat* r, std::ostream& o, int profondeur) {
  if (r == nullptr) return;
  const std::string m = r->Message();
  if (!m.empty()) o << std::string(static_cast<std::size_t>(profondeur) * 2, ' ') << m << '\n';
  for (std::int32_t i = 0; i < r->NombreResultats(); ++i) tacheParcourir(r->Resultat(i), o, profondeur + 1);
}

// A new base never takes the place of a file: neither of the base's nor of its backup.
int tacheNouvelle(TNetBase* base, const std::string& fichier, std::ostream& erreurs) {
  (void)base->DefinirNomFichier(fichier, false);  // names only: nothing is written
  std::vector<std::string> chemins;
  for (std::int32_t i = 0; TNetFichier* f = base->Fichier(i); ++i) {
    chemins.push_back(f->GetChemin());
    chemins.push_back(AvecExtension(f->GetChemin(), ".bak"));
  }
  for (const std::string& chemin : chemins) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(chemin, ec))) {
      erreurs << Formater("Le fichier %s existe déjà : aucune base n'est créée à sa place", {chemin}) << '\n';
      return 1;
    }
  }
  base->CreerBase(fichier, {}, nullptr);
  return 0;
}

int tacheVerifier(TBaseApplication* base, const std::string& fichier, std::ostream& sortie) {
  base->OuvrirBase(fichier, {GOF_LectureSeule}, nullptr);
  bool coherente = true;
  if (TResultat* a = base->GetAvertissementsChargement()) {
    tacheParcourir(a, sortie, 0);
    coherente = false;
  }
  auto options = CreerPossede<TOptionsVerification>(OV_Globale, OptionVerification(OV_AvecMessage), false);
  if (TResultat* r = base->Verifier(options.get())) {
    tacheParcourir(r, sortie, 0);
    coherente = false;
  }
  if (TResultat* r = base->Controle()->Verifier()) {
    tacheParcourir(r, sortie, 0);
    coherente = false;
  }
  return coherente ? 0 : 1;
}

int tacheEnregistrer(TNetBase* base, const std::string& fichier, std::ostream& sortie) {
  base->OuvrirBase(fichier, {}, nullptr);
  if (TResultat* r = base->Enregistrer()) {
    tacheParcourir(r, sortie, 0);
    return 1;
  }
  return 0;
}

}  // namespace

std::string UsageTachePrincipale() {
  return "Usage : brevanor nouvelle|verifier|enregistrer FICHIER\n"
         "        brevanor calculer FICHIER [--limite=SECONDES] [--resoluteur] [--optimiser[=MINUTES]]\n"
         "                 [--sans-enregistrer] [--journal-recherche=FICHIER]\n";
}

bool EstTachePrincipale(const std::string& commande) {
  return commande == "nouvelle" || commande == "verifier" || commande == "enregistrer" || commande == "calculer";
}

int ExecuterTachePrincipale(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs) {
  const bool calcul = arguments.size() >= 2 && arguments[0] == "calculer";
  TOptionsTacheCalcul optionsCalcul;
  std::string optionInconnue;
  if (calcul && !LireOptionsTacheCalcul({arguments.begin() + 2, arguments.end()}, optionsCalcul, optionInconnue)) {
    erreurs << "Option inconnue : " << optionInconnue << '\n';
    return 2;
  }
  if (arguments.size() < 2 || arguments[1].empty() || (!calcul && arguments.size() != 2) ||
      (!calcul && arguments[0] != "nouvelle" && arguments[0] != "verifier" && arguments[0] != "enregistrer")) {
    erreurs << UsageTachePrincipale();
    return 2;
  }
  const std::string& commande = arguments[0];
  const std::string& fichier = arguments[1];
  TContexteApplication contexte(&CreerBaseApplication);
  auto* base = static_cast<TBaseApplication*>(contexte.BaseParNumero(0));
  try {
    if (calcul) return ExecuterTacheCalcul(contexte, fichier, optionsCalcul, sortie, erreurs);
    if (commande == "nouvelle") return tacheNouvelle(base, fichier, erreurs);
    if (commande == "verifier") return tacheVerifier(base, fichier, sortie);
    return tacheEnregistrer(base, fichier, sortie);
  } catch (const EExceptionErreur& e) {
    if (e.GetResultat() != nullptr)
      tacheParcourir(e.GetResultat(), erreurs, 0);
    else
      erreurs << e.what() << '\n';
  } catch (const std::exception& e) {
    erreurs << e.what() << '\n';
  }
  return 1;
}

}  // namespace brevanor
