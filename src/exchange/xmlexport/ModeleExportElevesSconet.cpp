#include "exchange/xmlexport/ModeleExportElevesSconet.h"

#include <algorithm>
#include <filesystem>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Exporter{"ExportEleveSconet_RS_Exporter", "Exporter les %d élèves"};
constexpr TChaineDeRessource RS_VoirExportables{"ExportEleveSconet_RS_VoirExportables",
                                                "Voir les %d élèves exportables"};
constexpr TChaineDeRessource RS_AucunAExporter{"ExportEleveSconet_RS_AucunAExporter", "Aucun élève à exporter"};
constexpr TChaineDeRessource RS_AucunExportable{"ExportEleveSconet_RS_AucunExportable", "Aucun élève exportable"};
constexpr TChaineDeRessource RS_ExportImpossible{"ExportEleveSconet_RS_ExportImpossible", "Export impossible"};
constexpr TChaineDeRessource RS_RNE{"ExportEleveSconet_RS_RNE",
                                    "Vous devez définir un numéro RNE valide pour votre établissement"};
constexpr TChaineDeRessource RS_AucunEleve{"ExportEleveSconet_RS_AucunEleve", "Il n'y a aucun élève exportable"};
constexpr TChaineDeRessource RS_AucunResponsable{"ExportEleveSconet_RS_AucunResponsable",
                                                 "Il n'y a aucun responsable exportable"};
constexpr TChaineDeRessource RS_Conformes{"ExportEleveSconet_RS_Conformes",
                                          "Tous les élèves et leurs responsables sont conformes au format attendu par "
                                          "Sconet."};
// Two lines, joined by CR LF.
constexpr TChaineDeRessource RS_Incompatibles{"ExportEleveSconet_RS_Incompatibles",
                                              "Certaines données ne sont pas compatibles avec le format requis par "
                                              "SCONET."};
constexpr TChaineDeRessource RS_IncompatiblesCorriger{"ExportEleveSconet_RS_IncompatiblesCorriger",
                                                      "Utilisez les boutons \"%s\" et modifiez-les avant de les "
                                                      "exporter."};
constexpr TChaineDeRessource RS_Corriger{"ExportEleveSconet_RS_Corriger", "Corriger"};
constexpr TChaineDeRessource RS_Voir{"ExportEleveSconet_RS_Voir", "Voir"};
constexpr TChaineDeRessource RS_Orange{"ExportEleveSconet_RS_Orange",
                                       "* les incompatibilités signalées en orange n'empêchent pas l'export."};
constexpr TChaineDeRessource RS_FichierCree{"ExportEleveSconet_RS_FichierCree", "Le ficher a été créé avec succès : "};

// The text of each category, by kind; "any other" closes each kind.
struct TTexteCategorieSconet {
  std::int32_t Genre;
  std::int32_t Categorie;
  TChaineDeRessource Texte;
};
constexpr std::int32_t CategorieAutre = -1;
#define BV_CAT(g, c, t) {g, c, {"ExportEleveSconet_RS_Categorie" #g "_" #c, t}}
constexpr TTexteCategorieSconet textesCategories[] = {
    BV_CAT(0, 1, "%d élève(s) sans n° national valide"),
    BV_CAT(0, 2, "%d élève(s) sans identificateur unique privé valide"),
    BV_CAT(0, 3, "%d élève(s) sans nom"),
    BV_CAT(0, 4, "%d élève(s) sans prénom"),
    BV_CAT(0, 5, "%d élève(s) sans date de naissance"),
    BV_CAT(0, 6, "%d élève(s) sans pays de naissance valide"),
    BV_CAT(0, 7, "%d élève(s) sans ville de naissance valide"),
    BV_CAT(0, 8, "%d élève(s) sans nationalité valide"),
    BV_CAT(0, 9, "%d élève(s) sans régime valide"),
    BV_CAT(0, 10, "%d élève(s) avec motif de sortie invalide ou sans date de sortie"),
    BV_CAT(0, 11, "%d élève(s) sans provenance valide"),
    BV_CAT(0, 12, "%d élève(s) avec un lien de parenté de responsable invalide"),
    BV_CAT(0, 13, "%d élève(s) sans classe sans établissement déterminé"),
    BV_CAT(0, 14, "%d élève(s) non exportables"),
    BV_CAT(0, 25, "%d élève(s) sans responsable ou associé à un responsable invalide"),
    BV_CAT(0, 26, "%d élève(s) sans adresse valide"),
    BV_CAT(0, 27, "%d élève(s) avec des informations invalides dans leur scolarité précédente"),
    BV_CAT(0, 28, "%d élève(s) avec des options invalides dans leur scolarité précédente"),
    BV_CAT(0, 29, "%d élève(s) avec des informations invalides  dans leur scolarité actuelle"),
    BV_CAT(0, 30, "%d élève(s) avec des options invalides dans leur scolarité actuelle"),
    {0, CategorieAutre, {"ExportEleveSconet_RS_AutresEleves", "Autres élèves non exportés"}},
    BV_CAT(1, 15, "%d responsable(s) sans identificateur unique privé valide"),
    BV_CAT(1, 16, "%d responsable(s) sans civilité valide"),
    BV_CAT(1, 17, "%d responsable(s) sans nom"),
    BV_CAT(1, 18, "%d responsable(s) sans prénom"),
    BV_CAT(1, 19, "%d responsable(s) sans situation professionnelle"),
    BV_CAT(1, 20, "%d responsable(s) sans profession renseignée"),
    BV_CAT(1, 21, "%d responsable(s) de profession et situation incompatibles"),
    BV_CAT(1, 22, "%d responsables avec une adresse incomplète"),
    BV_CAT(1, 23, "%d responsables avec un lien de parenté avec l'élève invalide"),
    BV_CAT(1, 24, "%d responsable(s) non exportables"),
    {1, CategorieAutre, {"ExportEleveSconet_RS_AutresResponsables", "Autres responsables non exportés"}},
};
#undef BV_CAT

// The categories whose panel only shows its records.
constexpr std::int32_t categoriesVoir[] = {0, 2, 10, 12, 14, 15, 22, 23, 24, 25, 26, 27, 28, 29, 30};

std::size_t NombreLignes(const std::string& texte) {
  return static_cast<std::size_t>(std::count(texte.begin(), texte.end(), '\n')) + 1;
}

}  // namespace

TModeleExportElevesSconet::TModeleExportElevesSconet(TNetBase* base, std::uint32_t etablissement,
                                                     TContexteExportElevesSconet& contexte, TFabrique fabrique)
    : Base(base), Etablissement(etablissement), FContexte(contexte), Fabrique(std::move(fabrique)) {
  if (!Fabrique)
    Fabrique = [](TNetBase* b, std::uint32_t e) { return Creer<TGestionnaireExportElevesSCONET_ZOK>(b, e); };
}

std::string TModeleExportElevesSconet::TexteCategorie(std::int32_t genre, std::int32_t categorie, std::size_t nombre) {
  for (const TTexteCategorieSconet& t : textesCategories)
    if (t.Genre == genre && (t.Categorie == categorie || t.Categorie == CategorieAutre))
      return t.Categorie == CategorieAutre ? TexteRessource(t.Texte)
                                           : Formater(TexteRessource(t.Texte), {static_cast<std::int64_t>(nombre)});
  return {};
}

std::string TModeleExportElevesSconet::BoutonCategorie(std::int32_t categorie) {
  const bool voir = std::find(std::begin(categoriesVoir), std::end(categoriesVoir), categorie) != std::end(categoriesVoir);
  return TexteRessource(voir ? RS_Voir : RS_Corriger);
}

std::string TModeleExportElevesSconet::TexteOrange() { return TexteRessource(RS_Orange); }

void TModeleExportElevesSconet::Preparer() {
  Prepare = false;
  Gestionnaire.reset();
  Resultat.reset();
  try {
    Gestionnaire.reset(Fabrique(Base, Etablissement));
    Resultat.reset(Gestionnaire->Executer());
    Rafraichir();
  } catch (const std::exception&) {
    Prepare = false;
  }
}

void TModeleExportElevesSconet::Rafraichir() {
  FPanneaux.clear();
  FTexteResultat.clear();
  if (Gestionnaire != nullptr)
    for (std::int32_t genre : {GenreCategorieEleve, GenreCategoriePersonne})
      for (std::int32_t c = 0; c < NombreCategories; ++c) {
        const auto& numeros = Gestionnaire->Categorie(genre, c);
        if (numeros.empty()) continue;
        FPanneaux.push_back({genre, c, numeros, TexteCategorie(genre, c, numeros.size()), BoutonCategorie(c),
                             c >= 26 && c <= 30});
      }
  // Only a preparation without any result can be written: a file without its root would
  // otherwise be saved and reported as written.
  Prepare = Gestionnaire != nullptr && Resultat == nullptr;
  if (Resultat != nullptr) {
    FTexteResultat = TexteRessource(RS_ExportImpossible) + "\n";
    if (const auto* e = dynamic_cast<const TErreurExportXML*>(Resultat.get())) {
      if (e->NumeroChamp == ChampParametreUAJ) {
        FTexteResultat += "\n" + TexteRessource(RS_RNE);
      } else if (e->NumeroChamp == codesexport::PasDeResponsable) {
        FTexteResultat += "\n" + TexteRessource(Gestionnaire->GetElevesExportables().empty() ? RS_AucunEleve
                                                                                              : RS_AucunResponsable);
      } else if (e->NumeroChamp == codesexport::PasDEleve) {
        FTexteResultat += "\n" + TexteRessource(RS_AucunEleve);
      }
    }
  } else if (FPanneaux.empty()) {
    FTexteResultat = TexteRessource(RS_Conformes);
  }
  if (!FPanneaux.empty()) {
    if (!FTexteResultat.empty()) FTexteResultat += "\n";
    FTexteResultat += TexteRessource(RS_Incompatibles) + "\r\n" +
                      Formater(TexteRessource(RS_IncompatiblesCorriger), {TexteRessource(RS_Corriger)});
  }
}

std::string TModeleExportElevesSconet::TexteBoutonExporter() const {
  const std::size_t n = Gestionnaire != nullptr ? Gestionnaire->GetElevesExportables().size() : 0;
  return n > 0 ? Formater(TexteRessource(RS_Exporter), {static_cast<std::int64_t>(n)}) : TexteRessource(RS_AucunAExporter);
}

std::string TModeleExportElevesSconet::TexteBoutonVoirExportables() const {
  const std::size_t n = Gestionnaire != nullptr ? Gestionnaire->GetElevesExportables().size() : 0;
  return n > 0 ? Formater(TexteRessource(RS_VoirExportables), {static_cast<std::int64_t>(n)})
               : TexteRessource(RS_AucunExportable);
}

bool TModeleExportElevesSconet::ExportPossible() const {
  return Gestionnaire != nullptr && Prepare && !Gestionnaire->GetElevesExportables().empty();
}

std::int32_t TModeleExportElevesSconet::HauteurLibelle(const std::string& texte, std::int32_t hauteurLigne) {
  return hauteurLigne * static_cast<std::int32_t>(NombreLignes(texte) + 1) + 6;
}

std::int32_t TModeleExportElevesSconet::HauteurClient(std::int32_t hauteurLigne, std::int32_t margesLibelle) const {
  const std::int32_t h = 100 + HauteurPanneau * static_cast<std::int32_t>(FPanneaux.size()) +
                         HauteurLibelle(FTexteResultat, hauteurLigne) + margesLibelle;
  return std::min(HauteurMaximale, h);
}

std::string TModeleExportElevesSconet::CheminFichier() const {
  if (Gestionnaire == nullptr || !Prepare) return {};
  std::error_code ec;
  const std::string& nom = Gestionnaire->GetNomFichier();
  // Only the name part joins the folder.
  const std::filesystem::path partie = std::filesystem::path(nom).filename();
  if (!FContexte.DossierExport.empty() && std::filesystem::is_directory(FContexte.DossierExport, ec))
    return (std::filesystem::path(FContexte.DossierExport) / partie).string();
  return partie.string();
}

std::string TModeleExportElevesSconet::TexteFichierCree(const std::string& chemin) {
  const std::filesystem::path p(chemin);
  return TexteRessource(RS_FichierCree) + "\n " + p.parent_path().string() + "\n " + p.filename().string();
}

bool TModeleExportElevesSconet::Exporter(const std::string& dossier, std::string& message) {
  message.clear();
  FContexte.DossierExport = dossier;
  const std::string chemin = CheminFichier();
  if (chemin.empty() || !ExportPossible()) return false;
  std::error_code ec;
  if (!std::filesystem::is_directory(dossier, ec)) {
    message = chemin + ": " + std::error_code(ENOENT, std::generic_category()).message();
    return false;
  }
  TPossede<TErreurStatut> erreur(Gestionnaire->Sauvegarder(dossier));
  if (erreur != nullptr) {
    message = erreur->Message();
    return false;
  }
  FichierCree = chemin;
  message = TexteFichierCree(chemin);
  return true;
}

TSuiteCorrection TModeleExportElevesSconet::SuiteCorrection(std::int32_t resultatModal, const std::string& bouton) {
  if (resultatModal == ResultatElevesExtraits) return TSuiteCorrection::ActiverEleves;
  if (resultatModal == ResultatResponsablesExtraits) return TSuiteCorrection::ActiverResponsables;
  return bouton == TexteRessource(RS_Corriger) ? TSuiteCorrection::Preparer : TSuiteCorrection::Rien;
}

}  // namespace brevanor
