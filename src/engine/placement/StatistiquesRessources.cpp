/*
 * Keeps one quality record per resource and, for each genre, sixteen running totals that move with
 * every stored or removed record. TStatistiquesMoteur computes a record through
 * TEvaluationRessource and stores it in TAssociationRessourceStats, whose Ecrire and Retirer go
 * through Compter so that the totals match the maps. A record is computed on first request and
 * then reused, so a timetable change must reach OublierStatistiquesRessource or the old figures
 * stay. CalculerToutesStatistiques instead starts from an empty object and refills teachers,
 * classes and class parts. The criteria kept beside the records serve the score and have no effect
 * on the stored figures.
 */
#include "engine/placement/StatistiquesRessources.h"

#include "engine/constraints/EvaluationRessource.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"

namespace brevanor {

namespace {
using statsCompteur = std::uint32_t TypeStatistiquesRessource::*;
// The position in this table is the counter number. Compter addresses counters 7, 8, 10 and 12 by
// number, so reordering the entries would feed the wrong sums without a compile error.
constexpr std::array<statsCompteur, NombreCompteursStatistiques> statsCompteurs{
    &TypeStatistiquesRessource::Nombre,
    &TypeStatistiquesRessource::NombreAuPlusDemiHeure,
    &TypeStatistiquesRessource::NombreAuPlusUneHeure,
    &TypeStatistiquesRessource::NombrePlusUneHeure,
    &TypeStatistiquesRessource::TotalHeuresEntieres,
    &TypeStatistiquesRessource::TotalReste,
    &TypeStatistiquesRessource::NombrePlusDemiHeure,
    &TypeStatistiquesRessource::NombreSemaines,
    &TypeStatistiquesRessource::NombreDemiJournees,
    &TypeStatistiquesRessource::MesureC,
    &TypeStatistiquesRessource::MesureD,
    &TypeStatistiquesRessource::MesureE,
    &TypeStatistiquesRessource::MesureF,
};

// The genres whose records the full computation fills, and the display genres that show them.
constexpr std::int32_t statsAffichageProfesseurs = 0, statsAffichageClasses = 2;
}  // namespace

// The signed result lets Compter subtract a record. A number past the last counter reads as 0.
std::int32_t CompteurStatistique(const TypeStatistiquesRessource& s, std::size_t k) {
  return k < NombreCompteursStatistiques ? static_cast<std::int32_t>(s.*statsCompteurs[k]) : 0;
}

// ---- The statistics object.

TypeStatistiquesRessource TAssociationRessourceStats::Lire(std::uint8_t genre, std::uint32_t ressource) const {
  if (genre >= NombreGenresStatistiques) return {};
  const auto& m = ParGenre[genre];
  const auto it = m.find(ressource);
  return it != m.end() ? it->second : TypeStatistiquesRessource{};
}

void TAssociationRessourceStats::Ecrire(std::uint8_t genre, std::uint32_t ressource,
                                        const TypeStatistiquesRessource& s) {
  if (genre >= NombreGenresStatistiques) return;
  // try_emplace leaves an existing record untouched, so its old values can still be taken out of
  // the totals before being overwritten. Replacing a record whose counter 0 is 5 by one with 3
  // moves that sum by -5 then +3, and the resource count by -1 then +1.
  auto [it, nouveau] = ParGenre[genre].try_emplace(ressource, s);
  if (!nouveau) {
    Compter(genre, it->second, -1);
    it->second = s;
  }
  Compter(genre, s, 1);
}

bool TAssociationRessourceStats::Contient(std::uint8_t genre, std::uint32_t ressource) const {
  return genre < NombreGenresStatistiques && ParGenre[genre].contains(ressource);
}

void TAssociationRessourceStats::Retirer(std::uint8_t genre, std::uint32_t ressource) {
  if (genre >= NombreGenresStatistiques) return;
  const auto it = ParGenre[genre].find(ressource);
  if (it == ParGenre[genre].end()) return;
  // Must come before the erase, which destroys the record that the iterator refers to.
  Compter(genre, it->second, -1);
  ParGenre[genre].erase(it);
}

void TAssociationRessourceStats::Copier(const TAssociationRessourceStats& autre) {
  if (&autre == this) return;
  // Maps and totals are copied together; copying one alone would make later subtractions work on
  // sums that never held those records.
  ParGenre = autre.ParGenre;
  TotauxGenres = autre.TotauxGenres;
}

// For a resource present in both objects the other object's record wins, and since Ecrire first
// withdraws the old one the resource is still counted once.
void TAssociationRessourceStats::Fusionner(const TAssociationRessourceStats& autre) {
  if (&autre == this) return;
  for (std::uint8_t g = 0; g < NombreGenresStatistiques; ++g)
    for (const auto& [ressource, s] : autre.ParGenre[g]) Ecrire(g, ressource, s);
}

std::vector<std::uint32_t> TAssociationRessourceStats::Ressources(std::uint8_t genre) const {
  std::vector<std::uint32_t> r;
  if (genre >= NombreGenresStatistiques) return r;
  for (const auto& entree : ParGenre[genre]) r.push_back(entree.first);
  return r;
}

// Each contribution is multiplied by signe, so a call with -1 and the same record exactly undoes
// the call with 1. The genre is not tested here: callers must have checked it.
void TAssociationRessourceStats::Compter(std::uint8_t genre, const TypeStatistiquesRessource& s, std::int64_t signe) {
  TTotauxStatistiques& t = TotauxGenres[genre];
  const auto c = [&](std::size_t k) -> std::int64_t { return CompteurStatistique(s, k); };
  t[TotalSemaines] += signe * c(7);
  for (std::size_t k = 0; k <= 6; ++k) t[TotalCompteur0 + k] += signe * c(k);
  t[TotalCoursIsoles] += signe * c(8);
  t[TotalMesureDemiJournees] += signe * c(10);
  // The test avoids a division by zero. With counter 10 at 13 and counter 7 at 4 the quotient is
  // 3, which goes to slot 12; a quotient of 7 is capped at 4 and goes to slot 13; a quotient of 0
  // goes to no slot.
  if (c(7) != 0) {
    const std::int64_t q = c(10) / c(7);
    if (q > 0) t[TotalTranche1 + static_cast<std::size_t>(std::min<std::int64_t>(q, 4) - 1)] += signe;
  }
  t[TotalNombreRessources] += signe;
  t[TotalCarresQuatrieme] += signe * c(12) * c(12);
}

// ---- A base's statistics.

void TStatistiquesMoteur::CreerStatistiques() { Objet = std::make_unique<TAssociationRessourceStats>(); }

TAssociationRessourceStats& TStatistiquesMoteur::Obtenir() {
  if (Objet == nullptr) CreerStatistiques();
  return *Objet;
}

// Computes without storing. For a clique, genre and resource are replaced by those of its class
// before the evaluation is built, and the existence and empty-article tests apply to the other
// genres.
TypeStatistiquesRessource TStatistiquesMoteur::CalculerStatistiquesRessource(ISourceStatistiques& source,
                                                                            std::uint8_t genre,
                                                                            std::uint32_t ressource) const {
  TypeStatistiquesRessource s;
  ISourceCours& cours = source.Source();
  std::vector<std::uint32_t> membres;
  if (genre == GenreMoteurGroupe) {
    // A group stands for the clique of that number: its class and member parts.
    TCliqueStockee clique = LireClique(ressource);
    genre = GenreMoteurClasse;
    ressource = clique.Classe;
    membres = std::move(clique.Membres);
  } else if (genre >= NombreGenresStatistiques || !cours.ExisteRessource(genre, ressource) ||
             source.EstArticleVide(genre, ressource)) {
    return s;
  }
  const TParametresGrilleMoteur& p = source.Parametres();
  // The union of the two week sets that MesureF later compares. Intersected with the reference
  // weeks, it keeps weeks belonging to neither set out of the evaluation.
  const TMotSemaines quinzaines = p.Frequences[1] | p.Frequences[2];
  TEvaluationRessource evaluation(cours, p, source.Etat(), source.Services(), 0, ressource, genre,
                                  source.SemainesReference() & quinzaines);
  // The courses of the member parts must join the evaluation before any figure is read from it.
  // The list is empty unless a clique was asked for.
  for (std::uint32_t partie : membres) evaluation.AjouterCoursDesRelations(cours.RelationsDeRessource(GenreMoteurPartie, partie));
  evaluation.Statistiques(MotAnnee, s);
  // These two measures come from separate calls and are set once Statistiques has filled the
  // record.
  s.MesureC = evaluation.PlacesLibresTravaillees(MotAnnee);
  s.MesureF = evaluation.DifferenceSemaines(p.Frequences[1], p.Frequences[2]);
  return s;
}

TypeStatistiquesRessource TStatistiquesMoteur::StatistiquesRessource(ISourceStatistiques& source, std::uint8_t genre,
                                                                    std::uint32_t ressource) {
  TAssociationRessourceStats& objet = Obtenir();
  // Contient is needed because Lire answers zeros both for a missing record and for a stored
  // record of zeros.
  if (objet.Contient(genre, ressource)) return objet.Lire(genre, ressource);
  const TypeStatistiquesRessource s = CalculerStatistiquesRessource(source, genre, ressource);
  // The tests are repeated because the computation also returns zeros for a resource it refuses;
  // storing those would raise the genre's resource count.
  if (genre < NombreGenresStatistiques && source.Source().ExisteRessource(genre, ressource) &&
      !source.EstArticleVide(genre, ressource))
    objet.Ecrire(genre, ressource, s);
  return s;
}

void TStatistiquesMoteur::OublierStatistiquesRessource(ISourceCours& source, std::uint8_t genre,
                                                       std::uint32_t ressource) {
  if (Objet == nullptr) return;
  // A part is widened to its class because a change to one part drops the class record and those
  // of its sibling parts too.
  if (genre == GenreMoteurPartie) {
    genre = GenreMoteurClasse;
    ressource = source.ClasseDePartie(ressource);
  }
  Objet->Retirer(genre, ressource);
  if (genre == GenreMoteurClasse)
    for (std::uint32_t partie : source.PartiesDeClasse(ressource)) Objet->Retirer(GenreMoteurPartie, partie);
  Changees = true;
}

// Unlike OublierStatistiquesRessource, this drops just the given record and does not extend to the
// class or its parts.
void TStatistiquesMoteur::RetirerRessource(std::uint8_t genre, std::uint32_t ressource) {
  if (Objet == nullptr) return;
  Objet->Retirer(genre, ressource);
  Changees = true;
}

void TStatistiquesMoteur::ReinitialiserStatistiques(IAffichageStatistiques* affichage) {
  // The old object is destroyed, so a pointer obtained earlier from Globales no longer holds. The
  // replacement comes before the refresh, so the display finds the new object.
  CreerStatistiques();
  if (affichage == nullptr) return;
  const std::int32_t g = affichage->GenreAffichageCourant();
  if ((g == statsAffichageProfesseurs || g == statsAffichageClasses) && affichage->AfficheStatistiques())
    affichage->ActualiserAffichageCourant();
}

TTotauxParGenre TStatistiquesMoteur::CalculerToutesStatistiques(ISourceStatistiques& source) {
  CreerStatistiques();
  ISourceCours& cours = source.Source();
  // The lists are copied: a computation may read the base again.
  const std::vector<std::uint32_t> professeurs(cours.RessourcesDuGenre(GenreMoteurProfesseur).begin(),
                                               cours.RessourcesDuGenre(GenreMoteurProfesseur).end());
  for (std::uint32_t r : professeurs)
    if (!source.EstArticleVide(GenreMoteurProfesseur, r))
      Objet->Ecrire(GenreMoteurProfesseur, r, CalculerStatistiquesRessource(source, GenreMoteurProfesseur, r));
  const std::vector<std::uint32_t> classes(cours.RessourcesDuGenre(GenreMoteurClasse).begin(),
                                           cours.RessourcesDuGenre(GenreMoteurClasse).end());
  for (std::uint32_t c : classes) {
    // Skipping an empty class also skips its parts.
    if (source.EstArticleVide(GenreMoteurClasse, c)) continue;
    Objet->Ecrire(GenreMoteurClasse, c, CalculerStatistiquesRessource(source, GenreMoteurClasse, c));
    const std::vector<std::uint32_t> parties(cours.PartiesDeClasse(c).begin(), cours.PartiesDeClasse(c).end());
    for (std::uint32_t partie : parties)
      Objet->Ecrire(GenreMoteurPartie, partie, CalculerStatistiquesRessource(source, GenreMoteurPartie, partie));
  }
  // Lowered last, once the records are written. Groups and rooms are not filled here, so their
  // totals stay at zero.
  Changees = false;
  return Objet->TousLesTotaux();
}

// Without an object the given copy keeps its former content.
void TStatistiquesMoteur::SauverStatistiques(TAssociationRessourceStats& copie) const {
  if (Objet != nullptr) copie.Copier(*Objet);
}

void TStatistiquesMoteur::RestaurerStatistiques(const TAssociationRessourceStats& copie) { Obtenir().Copier(copie); }

TypePoidsStatistiques PoidsDesCriteres(const TCriteresOptimisation& c) {
  return {.PoidsA = static_cast<std::uint32_t>(c.PoidsDemiJourneesLibres),
          .PoidsB = static_cast<std::uint32_t>(c.PoidsTrous),
          .PoidsC = static_cast<std::uint32_t>(c.PoidsCoursIsoles),
          .PoidsD = static_cast<std::uint32_t>(c.PoidsQuatriemeCritere),
          .AvecMesureE = c.UnJourLibreMax,
          .MesureDParJour = c.MinimiserDemiJourneesLibres};
}

// An order of {2, 0, 3} gives criterion 2 the weight 6 and criterion 0 the weight 4; 3 is out of
// range and ignored, so criterion 1 gets 0. A criterion listed twice keeps the weight of its later
// rank. The fourth weight is not touched.
void PoidsSelonPriorites(TCriteresOptimisation& criteres, const std::array<std::uint8_t, 3>& ordre) {
  std::array<std::int32_t, 3> poids{};
  constexpr std::array<std::int32_t, 3> parRang{6, 4, 2};
  for (std::size_t r = 0; r < ordre.size(); ++r)
    if (ordre[r] < poids.size()) poids[ordre[r]] = parRang[r];
  criteres.PoidsDemiJourneesLibres = poids[0];
  criteres.PoidsTrous = poids[1];
  criteres.PoidsCoursIsoles = poids[2];
}

std::uint32_t TStatistiquesMoteur::ScoreStatistiques(const TParametresGrilleMoteur& parametres, std::uint8_t genre,
                                                    const TypeStatistiquesRessource& s) const {
  if (genre >= NombreGenresStatistiques) return 0;
  const TCriteresOptimisation& c = Criteres[genre];
  const TypePoidsStatistiques poids = PoidsDesCriteres(c);
  // The qualified name is required: inside the class the plain name would find this method and
  // hide the free function.
  return brevanor::ScoreStatistiques(s, poids, parametres.Dimensions.PlacesParJour, parametres.Dimensions.NombrePlaces);
}

void TStatistiquesMoteur::EcrireCriteresOptimisation(const TParametresOptimisation& criteres) {
  Criteres = criteres;
  // Whatever the caller passed for class parts is overwritten.
  Criteres[GenreMoteurPartie] = Criteres[GenreMoteurClasse];
  Changees = true;
}

TParametresOptimisation TStatistiquesMoteur::LireCriteresOptimisation(bool etalerCours) const {
  TParametresOptimisation c = Criteres;
  c[GenreMoteurProfesseur].MinimiserDemiJourneesLibres = etalerCours;
  c[GenreMoteurClasse].MinimiserDemiJourneesLibres = etalerCours;
  // Copied after the class flag is set, so that parts receive it too. The stored criteria, which
  // ScoreStatistiques reads, are not changed.
  c[GenreMoteurPartie] = c[GenreMoteurClasse];
  return c;
}

// Resets the tolerated loss alone: weights and flags stay, and the changed mark is not raised.
void TStatistiquesMoteur::RemettreCriteresAZero() {
  for (std::uint8_t g : {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurPartie}) Criteres[g].PerteQualiteToleree = 0;
}

// Returns a copy, which lets CalculerStatistiquesRessource move the member list out without
// emptying the store.
TCliqueStockee TStatistiquesMoteur::LireClique(std::uint32_t clique) const {
  const auto it = Cliques.find(clique);
  return it != Cliques.end() ? it->second : TCliqueStockee{};
}

}  // namespace brevanor
