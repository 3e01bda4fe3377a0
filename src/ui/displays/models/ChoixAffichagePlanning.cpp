#include "ui/displays/models/ChoixAffichagePlanning.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

constexpr std::uint8_t choixPlanningProfesseurs[] = {0, 2, 4, 5, 6, 7, 8};
constexpr std::uint8_t choixPlanningGroupes[] = {0, 1, 4, 5, 6, 7, 8};
constexpr std::uint8_t choixPlanningClasses[] = {0, 1, 3, 4, 5, 6, 7, 8};
constexpr std::uint8_t choixPlanningSalles[] = {0, 1, 2, 5, 6, 7, 8};
constexpr std::uint8_t choixPlanningGenres[] = {GenreChoixProfesseurs, GenreChoixGroupes, GenreChoixClasses,
                                                GenreChoixSalles};

constexpr const char* choixPlanningClesGenres[] = {
    "WinChoixAffichagePlanningProfesseurs", "WinChoixAffichagePlanningGroupes",
    "WinChoixAffichagePlanningClassesParties", nullptr, "WinChoixAffichagePlanningSalles"};
constexpr const char* choixPlanningClesInformations[] = {
    "WinChoixAffichagePlanningMatiere",       "WinChoixAffichagePlanningProfesseur",
    "WinChoixAffichagePlanningClasse",        "WinChoixAffichagePlanningGroupe",
    "WinChoixAffichagePlanningSalle",         "WinChoixAffichagePlanningSite",
    "WinChoixAffichagePlanningPonderation",   "WinChoixAffichagePlanningAlternance",
    "WinChoixAffichagePlanningLibelleCours"};

std::string choixPlanningTraduire(const char* cle) {
  std::string texte;
  if (cle != nullptr) TraduireCle(cle, texte);
  return texte;
}

std::uint32_t choixPlanningLire32(const std::uint8_t* o) {
  return static_cast<std::uint32_t>(o[0]) | (static_cast<std::uint32_t>(o[1]) << 8) |
         (static_cast<std::uint32_t>(o[2]) << 16) | (static_cast<std::uint32_t>(o[3]) << 24);
}

void choixPlanningEcrire32(std::uint8_t* o, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) o[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

bool choixPlanningOrdreAvant(const TChoixInformation& a, const TChoixInformation& b) {
  return a.Genre != b.Genre ? a.Genre < b.Genre : a.Ordre < b.Ordre;
}

}  // namespace

std::span<const std::uint8_t> InformationsDuGenreChoix(std::uint8_t genre) {
  switch (genre) {
    case GenreChoixProfesseurs: return choixPlanningProfesseurs;
    case GenreChoixGroupes: return choixPlanningGroupes;
    case GenreChoixClasses: return choixPlanningClasses;
    case GenreChoixSalles: return choixPlanningSalles;
    default: return {};
  }
}

std::string LibelleGenreChoixPlanning(std::uint8_t genre) {
  return genre < std::size(choixPlanningClesGenres) ? choixPlanningTraduire(choixPlanningClesGenres[genre])
                                                    : std::string();
}

std::string LibelleInformationPlanning(std::uint8_t information) {
  return information < std::size(choixPlanningClesInformations)
             ? choixPlanningTraduire(choixPlanningClesInformations[information])
             : std::string();
}

// --- The table ----------------------------------------------------------------------------------

void TChoixInformationsPlanning::ChoixInformationsParDefaut() {
  Table.clear();
  for (std::uint8_t genre : choixPlanningGenres) {
    std::uint32_t ordre = 0;
    for (std::uint8_t information : InformationsDuGenreChoix(genre)) Table.push_back({genre, information, true, ++ordre});
  }
}

const TChoixInformation* TChoixInformationsPlanning::ChercherChoixInformation(std::uint8_t genre,
                                                                              std::uint32_t ordre) const {
  const auto i = std::find_if(Table.begin(), Table.end(),
                              [&](const TChoixInformation& c) { return c.Genre == genre && c.Ordre == ordre; });
  return i != Table.end() ? &*i : nullptr;
}

TChoixInformation* TChoixInformationsPlanning::Trouver(std::uint8_t genre, std::uint8_t information) {
  const auto i = std::find_if(Table.begin(), Table.end(), [&](const TChoixInformation& c) {
    return c.Genre == genre && c.Information == information;
  });
  return i != Table.end() ? &*i : nullptr;
}

std::vector<TChoixInformation> TChoixInformationsPlanning::ChoixDuGenre(std::uint8_t genre) const {
  std::vector<TChoixInformation> choix;
  for (const TChoixInformation& c : Table)
    if (c.Genre == genre) choix.push_back(c);
  std::stable_sort(choix.begin(), choix.end(), choixPlanningOrdreAvant);
  return choix;
}

void TChoixInformationsPlanning::EchangerOrdres(std::uint8_t genre, std::uint8_t premiere, std::uint8_t seconde) {
  TChoixInformation* a = Trouver(genre, premiere);
  TChoixInformation* b = Trouver(genre, seconde);
  if (a != nullptr && b != nullptr) std::swap(a->Ordre, b->Ordre);
}

void TChoixInformationsPlanning::BasculerAffichage(std::uint8_t genre, std::uint8_t information) {
  if (TChoixInformation* c = Trouver(genre, information)) c->Affiche = !c->Affiche;
}

bool TChoixInformationsPlanning::TableComplete(std::span<const TChoixInformation> enregistrements) {
  if (enregistrements.size() != NombreChoixInformations) return false;
  for (std::uint8_t genre : choixPlanningGenres) {
    const std::span<const std::uint8_t> informations = InformationsDuGenreChoix(genre);
    // Each item of the kind once, and each order 1 to the kind's count once.
    std::array<bool, 9> items{};
    std::array<bool, 9> ordres{};
    std::size_t nombre = 0;
    for (const TChoixInformation& c : enregistrements) {
      if (c.Genre != genre) continue;
      if (std::find(informations.begin(), informations.end(), c.Information) == informations.end() ||
          items[c.Information] || c.Ordre < 1 || c.Ordre > informations.size() || ordres[c.Ordre - 1])
        return false;
      items[c.Information] = ordres[c.Ordre - 1] = true;
      ++nombre;
    }
    if (nombre != informations.size()) return false;
  }
  // The four kinds' records add up to the whole table: no record of another kind is left.
  return true;
}

bool TChoixInformationsPlanning::LireChoixInformationsPlanning(platform::TFlux* flux) {
  if (flux == nullptr) return true;
  CreerChoixInformationsPlanning();
  std::vector<TChoixInformation> lus;
  const auto echec = [&] {
    ChoixInformationsParDefaut();
    return false;
  };
  std::array<std::uint8_t, 4> compte{};
  if (flux->Lire(compte.data(), 4) != 4) return echec();
  const std::uint32_t nombre = choixPlanningLire32(compte.data());
  const std::int64_t reste = flux->Taille() - flux->Position();
  if (reste < 0 || static_cast<std::int64_t>(nombre) > reste / TailleChoixInformation) return echec();
  // Every counted record is read, so that the next section starts after them; only a count of
  // a whole table is kept.
  const bool entiere = nombre == NombreChoixInformations;
  if (entiere) lus.reserve(NombreChoixInformations);
  for (std::uint32_t i = 0; i < nombre; ++i) {
    std::array<std::uint8_t, TailleChoixInformation> o{};
    if (flux->Lire(o.data(), TailleChoixInformation) != TailleChoixInformation) return echec();
    if (entiere) lus.push_back({o[0], o[1], o[2] != 0, choixPlanningLire32(&o[4])});
  }
  if (entiere && TableComplete(lus)) Table = std::move(lus);
  else ChoixInformationsParDefaut();
  return true;
}

bool TChoixInformationsPlanning::EcrireChoixInformationsPlanning(platform::TFlux* flux) const {
  if (flux == nullptr) return true;
  std::array<std::uint8_t, 4> compte{};
  choixPlanningEcrire32(compte.data(), static_cast<std::uint32_t>(Table.size()));
  if (flux->Ecrire(compte.data(), 4) != 4) return false;
  for (const TChoixInformation& c : Table) {
    std::array<std::uint8_t, TailleChoixInformation> o{};
    o[0] = c.Genre;
    o[1] = c.Information;
    o[2] = c.Affiche ? 1 : 0;
    choixPlanningEcrire32(&o[4], c.Ordre);
    if (flux->Ecrire(o.data(), TailleChoixInformation) != TailleChoixInformation) return false;
  }
  return true;
}

// --- The dialog ---------------------------------------------------------------------------------

TModeleChoixAffichagePlanning::TModeleChoixAffichagePlanning(TEtatChoixAffichagePlanning& etat,
                                                             IApplicationChoixAffichagePlanning& application,
                                                             bool couleurAutorisee)
    : CouleurAutorisee(couleurAutorisee), Etat(etat), Application(application) {}

std::uint8_t TModeleChoixAffichagePlanning::GenreDEntree(int entree) {
  return entree >= 0 && entree < static_cast<int>(std::size(choixPlanningGenres))
             ? choixPlanningGenres[entree]
             : GenreChoixProfesseurs;
}

void TModeleChoixAffichagePlanning::Creer() {
  EnConstruction = true;
  PlanningOuvert = Application.PlanningOuvert();
  AvecSites = Application.AvecSites();
  const std::uint8_t genreListe = Application.GenreListeCourante();
  if (PlanningOuvert) {
    PanelTitreVisible = false;
    PanelSallesVisible = genreListe == 4;
    const std::uint8_t* options = Application.OptionsSallesPlanning();
    OptionsSalles = options != nullptr ? *options : 0;
  } else {
    Discipline = Application.AfficherDisciplineDansTitres();
    PanelTitreVisible = true;
    PanelSallesVisible = false;
  }
  DisciplineActive = !Application.ModeConsultation();
  Entree = genreListe == 1 ? 1 : genreListe == 2 || genreListe == 3 ? 2 : genreListe == 4 ? 3 : 0;
  Etat.ChangementZoom = false;
  EnConstruction = false;
}

void TModeleChoixAffichagePlanning::ChangerGenre(int entree) {
  Entree = std::clamp(entree, 0, 3);
  Etat.ChangementZoom = Application.IndiceZoomGrilles() > 0 && !PlanningOuvert;
  PanelTitreVisible = Entree == 0 && !PlanningOuvert;
  CouleurActive = AvecSites && Entree <= 2 && CouleurAutorisee;
  CouleurSites = Entree <= 2 && Etat.CouleursParSitePlanning[static_cast<std::size_t>(Entree)];
  LigneSelectionnee = NombreLignes() > 0 ? 1 : 0;
  LigneCourante = LigneSauvee = 0;
  ActualiserFleches();
}

int TModeleChoixAffichagePlanning::NombreLignes() const {
  int n = 0;
  for (const TChoixInformation& c : Etat.Choix.ChoixDuGenre(Genre()))
    if (AvecSites || c.Information != InformationChoixSite) ++n;
  return n;
}

const TChoixInformation* TModeleChoixAffichagePlanning::Ligne(int ligne) const {
  if (ligne < 1) return nullptr;
  int n = 0;
  for (std::uint32_t ordre = 1;; ++ordre) {
    const TChoixInformation* c = Etat.Choix.ChercherChoixInformation(Genre(), ordre);
    if (c == nullptr) return nullptr;
    if (!AvecSites && c->Information == InformationChoixSite) continue;
    if (++n == ligne) return c;
  }
}

int TModeleChoixAffichagePlanning::LigneDe(std::uint8_t information) const {
  for (int r = 1; const TChoixInformation* c = Ligne(r); ++r)
    if (c->Information == information) return r;
  return 0;
}

bool TModeleChoixAffichagePlanning::AccederAuPremier(int ligne) {
  LigneCourante = ligne;
  return Courant() != nullptr;
}

bool TModeleChoixAffichagePlanning::Avancer() {
  ++LigneCourante;
  return Courant() != nullptr;
}

void TModeleChoixAffichagePlanning::Selectionner(int ligne) {
  LigneSelectionnee = ligne >= 1 && ligne <= NombreLignes() ? ligne : 0;
  ActualiserFleches();
}

void TModeleChoixAffichagePlanning::BasculerAffichage(int ligne) {
  if (const TChoixInformation* c = Ligne(ligne)) Etat.Choix.BasculerAffichage(c->Genre, c->Information);
}

void TModeleChoixAffichagePlanning::Echanger(int ligne, int voisine) {
  const TChoixInformation* a = Ligne(ligne);
  const TChoixInformation* b = Ligne(voisine);
  if (a == nullptr || b == nullptr) return;
  // The rows leave the hidden site out: the exchange passes over it and the site keeps its order.
  const std::uint8_t deplacee = a->Information;
  Etat.Choix.EchangerOrdres(Genre(), a->Information, b->Information);
  LigneSelectionnee = LigneDe(deplacee);
  ActualiserFleches();
}

void TModeleChoixAffichagePlanning::Monter() {
  if (LigneSelectionnee > 1) Echanger(LigneSelectionnee, LigneSelectionnee - 1);
}

void TModeleChoixAffichagePlanning::Descendre() {
  if (LigneSelectionnee >= 1 && LigneSelectionnee < NombreLignes()) Echanger(LigneSelectionnee, LigneSelectionnee + 1);
}

void TModeleChoixAffichagePlanning::ActualiserFleches() {
  FlecheHaut = LigneSelectionnee > 1;
  FlecheBas = LigneSelectionnee >= 1 && LigneSelectionnee < NombreLignes();
}

void TModeleChoixAffichagePlanning::ChoisirCouleurSites(bool sites) {
  if (Entree > 2) return;
  Etat.CouleursParSitePlanning[static_cast<std::size_t>(Entree)] = sites;
  CouleurSites = sites;
}

void TModeleChoixAffichagePlanning::DefinirOptionSalles(std::uint8_t bit, bool coche) {
  OptionsSalles = static_cast<std::uint8_t>(coche ? OptionsSalles | bit : OptionsSalles & ~bit);
  if (std::uint8_t* options = Application.OptionsSallesPlanning())
    *options = static_cast<std::uint8_t>(coche ? *options | bit : *options & ~bit);
}

void TModeleChoixAffichagePlanning::DefinirDiscipline(bool coche) {
  if (!DisciplineActive) {
    Discipline = Application.AfficherDisciplineDansTitres();
    return;
  }
  Application.DefinirAfficherDisciplineDansTitres(coche);
  // The box shows what the base holds: a refused order leaves it as it was.
  Discipline = Application.AfficherDisciplineDansTitres();
  if (!EnConstruction && Application.GrilleZoomOuverte()) Application.MettreAJourTitresZoks();
}

void TModeleChoixAffichagePlanning::Fermer() {
  if (Application.GrilleZoomOuverte() && Application.IndiceZoomGrilles() > 0) {
    Application.RafraichirGrillesAffichageCourant();
  } else if (PlanningOuvert) {
    if (Application.GenreAffichageCourant() == GenreAffichageSalles) Application.ActualiserAffichageCourant();
    else Application.RedessinerBlocsPlanning();
  }
}

}  // namespace brevanor
