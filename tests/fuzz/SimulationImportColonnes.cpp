// The preview of a column import over a delimited text: the import's fields are the domain
// fields (classes, parts and groups; alternation; weighting; working day; start hour; grid
// hour) and a mandatory code, on a small base in memory. The preview must never write: the
// base's records after it are those before it. The first byte chooses the delimiter (bits
// 0-1), groups accepted (bit 2), one skipped line (bit 3), weightings per hour (bit 4) and
// the resource separator (bit 5: "/" in place of "+").
#include <cstdlib>

#include "Fuzz.h"
#include "exchange/columns/ImportationEnColonnes.h"
#include "exchange/columns/SourcesTexte.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  const fuzz::TEntree e(donnees, taille);
  static constexpr char separateurs[] = {';', ',', '\t', ' '};
  TCiblesSimulationFuzz base;
  base.grille.Soixantieme = (e.Choix & 16) != 0;
  base.enregistrements.push_back({TGenreCibleImport::Classe, {"6A"}});
  base.enregistrements.push_back({TGenreCibleImport::Matiere, {"MATHS", "Mathématiques"}});
  const auto avant = base.enregistrements;
  TImportSimulationFuzz import(&base, (e.Choix & 4) != 0, (e.Choix & 32) != 0 ? '/' : '+');
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(e.Reste.begin(), e.Reste.end()));
  TPossede<TSourceImportTxt> source;
  try {
    source.reset(Creer<TSourceImportTxt>(&flux, separateurs[e.Choix & 3], (e.Choix >> 3) & 1));
  } catch (const EExceptionImportExport&) {
    return 0;
  }
  auto correspondance = std::make_unique<TCorrespondanceImport>();
  for (int i = 0; i < import.NombreChamps(); ++i) {
    source->Colonnes.push_back(std::to_string(i + 1));
    correspondance->Associer(source->Colonnes.back(), import.Champ(i));
  }
  TImportSimulation simulation(&import, correspondance.get());
  (void)simulation.Simuler(*source);
  for (int ligne = 1; ligne <= simulation.NombreLignes(); ++ligne) {
    std::uint8_t statut = 0;
    std::string texte, message;
    if (!simulation.InfosCellule("1", ligne, &message, statut, texte) || statut > 5) std::abort();
  }
  if (base.ecritures != 0 || base.enregistrements != avant || import.EnSimulation) std::abort();
  fuzz::Ramasser();
  return 0;
}
