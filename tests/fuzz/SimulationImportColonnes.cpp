// The preview of a column import over a delimited text, on a small base in memory: an import
// of the domain fields (classes, parts and groups; alternation; weighting; working day;
// start hour; grid hour) and a mandatory code, or one of the resource kinds (subjects,
// teachers, classes, rooms, MEF, students with their guardians), every field of the kind fed
// by a column. The preview must
// never write: the base's records after it are those before it. The first byte chooses the
// delimiter (bits 0-1), groups accepted (bit 2), one skipped line (bit 3), weightings per
// hour, the levels switch and every feature switch (bit 4), the resource separator (bit 5:
// "/" in place of "+") and the import (bits 6-7: the domain fields, subjects, teachers, or the
// kind the next byte chooses among classes, rooms, MEF, students, courses and teachers'
// plannings). Then the import runs for real on the same base: no record it creates or text
// it writes holds a control character (tab excepted).
#include <cstdlib>
#include <variant>

#include "Fuzz.h"
#include "exchange/columns/ImportationEnColonnes.h"
#include "exchange/columns/ImportsCours.h"
#include "exchange/columns/ImportsEleves.h"
#include "exchange/columns/ImportsRessources.h"
#include "exchange/columns/SourcesTexte.h"
#include "ui/kit/models/Proprietes.h"

namespace {

using namespace brevanor;

struct TCiblesSimulationFuzz final : ICiblesImport {
  std::vector<std::pair<TGenreCibleImport, std::vector<std::string>>> enregistrements;
  TGrilleImport grille = TGrilleImport::Simple(16, 2, 8.0);
  bool sansEcriture = false;
  int ecritures = 0;

  std::int32_t Chercher(TGenreCibleImport genre, std::uint8_t, const std::vector<std::string>& cles) override {
    for (std::size_t i = 0; i < enregistrements.size(); ++i) {
      if (enregistrements[i].first == genre && enregistrements[i].second == cles) return static_cast<std::int32_t>(i + 1);
    }
    return 0;
  }
  std::int32_t Creer(TGenreCibleImport genre, const std::vector<std::string>& valeurs) override {
    if (!sansEcriture) ++ecritures;
    enregistrements.emplace_back(genre, valeurs);
    return static_cast<std::int32_t>(enregistrements.size());
  }
  std::array<std::string, 3> NomsPartitionsReservees() override { return {"Groupes", "Options", ""}; }
  std::vector<std::pair<std::string, std::int32_t>> Civilites() override { return {{"", 1}, {"M.", 2}, {"Mme", 3}}; }
  std::vector<std::pair<std::string, std::int32_t>> Niveaux() override { return {{"6EME", 1}, {"5EME", 2}}; }
  bool AvecNiveaux() override { return niveaux; }
  bool ModifierChamp(TGenreCibleImport, std::int32_t, const TValeurOrdreImport& valeur) override {
    if (!sansEcriture) ++ecritures;
    if (const auto* texte = std::get_if<std::string>(&valeur.Valeur)) textes.push_back(*texte);
    return true;
  }
  std::int32_t CreerRelationMatiereMEF(std::int32_t, std::int32_t) override {
    if (!sansEcriture) ++ecritures;
    return 1;
  }
  bool niveaux = false;
  bool Fonctionnalite(std::string_view) override { return niveaux; }
  // A preview never asks to switch student management on; the real run is refused it.
  bool GestionEleves() override { return false; }
  bool ActiverGestionEleves() override {
    if (!reel) std::abort();
    return false;
  }
  bool reel = false;
  std::vector<std::string> textes;
  const TGrilleImport& Grille() override { return grille; }
  void ExecuterSansEcriture(const std::function<void()>& travail) override {
    sansEcriture = true;
    const auto avant = enregistrements;
    travail();
    enregistrements = avant;
    sansEcriture = false;
  }
};

class TImportSimulationFuzz final : public TImportationEnColonnes {
 public:
  TImportSimulationFuzz(ICiblesImport* cibles, bool groupes, char separateur)
      : TImportationEnColonnes(cibles), groupes_(groupes), separateur_(separateur) {
    LibelleEntite = "cours";
    Initialiser();
  }
  void DefinirChamps() override {
    AjouterChampTexte("CODE", true, "", "Code", 6, 1);
    auto* s = AjouterChampDomaine<TChampStructures>("CLASSES", false, "", "Classes");
    s->FormesAdmises = TChampStructures::FormeClasses | TChampStructures::FormeParties |
                       (groupes_ ? TChampStructures::FormeGroupes : 0);
    s->SeparateurRessources = separateur_;
    AjouterChampDomaine<TChampAlternance>("ALTERNANCE", false, "", "Alternance")->PeutEtreVide = false;
    AjouterChampDomaine<TChampPonderation>("PONDERATION", false, "", "Pondération")->PeutEtreVide = false;
    AjouterChampDomaine<TChampJourOuvres>("JOUR", false, "", "Jour");
    AjouterChampDomaine<TChampHeureCours>("HEURE", false, "", "Heure");
    auto* g = AjouterChampDomaine<TChampGrilleZOK>("L1", false, "", "Lundi 1");
    g->LongueurMaxElement = 16;
  }
  void TraiterLigne(int, const TCorrespondanceImport&) override {
    if (EnSimulation) return;
    for (const auto& s : dynamic_cast<TChampStructures*>(ChampParNom("CLASSES"))->Structures) {
      (void)TrouverOuCreerClasse(s.Genre == TChampStructures::TGenreStructure::Partie ? s.NomClasse : s.Nom, 0, true);
    }
    (void)TrouverOuCreerMatiere(LireTexte("CODE"), "", false, 0);
  }
  void Titre(std::string& texte) const override { texte = "Fuzz"; }

 private:
  bool groupes_;
  char separateur_;
};

// The fields a column can feed: every field, those of a set in its place.
void FeuillesSimulationFuzz(TChampImportExport* champ, std::vector<TChampImportExport*>& feuilles) {
  if (auto* ensemble = dynamic_cast<TChampImportExportComposite*>(champ)) {
    for (int i = 0; i < ensemble->NombreChamps(); ++i) FeuillesSimulationFuzz(ensemble->Champ(i), feuilles);
    return;
  }
  feuilles.push_back(champ);
}

// The import the choice names, on the base.
std::unique_ptr<TImportationEnColonnes> ImportSimulationFuzz(std::uint8_t choix, std::string_view& reste,
                                                            ICiblesImport* base) {
  switch (choix >> 6) {
    case 1: return std::make_unique<TImportEnColonnesMatiere>(base);
    case 2: return std::make_unique<TImportEnColonnesProfesseur>(base);
    case 3: {
      const std::uint8_t genre = reste.empty() ? 0 : static_cast<std::uint8_t>(reste.front()) % 6;
      if (!reste.empty()) reste.remove_prefix(1);
      if (genre == 0) return std::make_unique<TImportEnColonnesClasse>(base);
      if (genre == 1) return std::make_unique<TImportEnColonnesSalle>(base);
      if (genre == 2) return std::make_unique<TImportEnColonnesMEF>(base);
      if (genre == 4) return std::make_unique<TImportEnColonnesCours>(base);
      if (genre == 5) return std::make_unique<TImportEnColonnesPlanning>(base);
      return std::make_unique<TImportEnColonnesEleve>(base);
    }
    default: return std::make_unique<TImportSimulationFuzz>(base, (choix & 4) != 0, (choix & 32) != 0 ? '/' : '+');
  }
}

// A control character but tab: C0, DEL, and U+0080 to U+009F.
bool AvecControleSimulationFuzz(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto c = static_cast<unsigned char>(texte[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < texte.size() && static_cast<unsigned char>(texte[i + 1]) <= 0x9F) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  const fuzz::TEntree e(donnees, taille);
  static constexpr char separateurs[] = {';', ',', '\t', ' '};
  TCiblesSimulationFuzz base;
  base.grille.Soixantieme = (e.Choix & 16) != 0;
  base.niveaux = (e.Choix & 16) != 0;
  base.enregistrements.push_back({TGenreCibleImport::Classe, {"6A"}});
  base.enregistrements.push_back({TGenreCibleImport::Matiere, {"MATHS", "Mathématiques"}});
  const auto avant = base.enregistrements;
  std::string_view reste = e.Reste;
  const std::unique_ptr<TImportationEnColonnes> import = ImportSimulationFuzz(e.Choix, reste, &base);
  if ((e.Choix >> 6) != 0 && (e.Choix & 32) != 0) import->Options->Modifier("SEPARATEURRESSOURCE", ValeurPropChaine("/"));
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(reste.begin(), reste.end()));
  TPossede<TSourceImportTxt> source;
  try {
    source.reset(Creer<TSourceImportTxt>(&flux, separateurs[e.Choix & 3], (e.Choix >> 3) & 1));
  } catch (const EExceptionImportExport&) {
    return 0;
  }
  auto correspondance = std::make_unique<TCorrespondanceImport>();
  std::vector<TChampImportExport*> feuilles;
  for (int i = 0; i < import->NombreChamps(); ++i) FeuillesSimulationFuzz(import->Champ(i), feuilles);
  for (std::size_t i = 0; i < feuilles.size(); ++i) {
    source->Colonnes.push_back(std::to_string(i + 1));
    correspondance->Associer(source->Colonnes.back(), feuilles[i]);
  }
  TImportSimulation simulation(import.get(), correspondance.get());
  (void)simulation.Simuler(*source);
  for (int ligne = 1; ligne <= simulation.NombreLignes(); ++ligne) {
    std::uint8_t statut = 0;
    std::string texte, message;
    if (!simulation.InfosCellule("1", ligne, &message, statut, texte) || statut > 5) std::abort();
  }
  if (base.ecritures != 0 || base.enregistrements != avant || import->EnSimulation) std::abort();
  base.reel = true;
  try {
    (void)import->Importer(*source, *correspondance);
  } catch (const std::exception&) {
    // Refused lines and runs are reported to the user; what was created is checked below.
  }
  for (const auto& [genre, valeurs] : base.enregistrements)
    for (const std::string& v : valeurs)
      if (AvecControleSimulationFuzz(v)) std::abort();
  for (const std::string& t : base.textes)
    if (AvecControleSimulationFuzz(t)) std::abort();
  fuzz::Ramasser();
  return 0;
}
