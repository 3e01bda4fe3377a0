/*
 * Turns the candidates counted by an owner into the ordered rows of a replacement list, and
 * reports the row chosen back to that owner. Actualiser drives it: the search option becomes a
 * tolerance, the owner fills Remplissage while calling back into Filtre, and rows, keys, periods
 * and totals are then rebuilt from that result. Options, Questions and the year's bounds are read
 * during that pass, so they must be set before it. ChoisirPeriode and Selectionner work on the
 * lists it left, and their indices stop being meaningful at the next refresh.
 */
#include "daily/windows/models/SelectionRemplacantModele.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/courses/Cours.h"
#include "model/courses/EquipePedagogique.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/orders/ParametresModele.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "platform/Dates.h"

namespace brevanor {

// The position of a key is the option number tested by ToleranceOptionRecherche, so reordering the
// keys means renumbering its cases too.
const char* const ClesOptionsRechercheRemplacant[NombreOptionsRechercheRemplacant] = {
    "WinSelectionRemplacantsTousSansControle", "WinSelectionRemplacantsTous",
    "WinSelectionRemplacantsLibre",            "WinSelectionRemplacantsP1",
    "WinSelectionRemplacantsP2",               "WinSelectionRemplacantsTrou",
    "WinSelectionRemplacantsPresentJournee",   "WinSelectionRemplacantsPresentDemiJournee"};

int OptionRechercheEffective(int option, std::uint8_t genre) {
  if (genre != GenreProfesseur || option < 0 || option >= NombreOptionsRechercheRemplacant) return 1;
  return option;
}

// Options 1 and 2 both reach the default and tolerate the same causes; what separates them is the
// potential replacement test in FiltreProfesseurRemplacant. Options 3 to 7 each withdraw one cause
// from the common set, so a candidate with that cause is no longer tolerated.
TypeDiagnostics ToleranceOptionRecherche(int option) {
  switch (option) {
    // The two intervals leave out cause 55 alone, which stays blocking even under the widest
    // option.
    case 0: return TypeDiagnostics::Intervalle(0, 54) | TypeDiagnostics::Intervalle(56, 60);
    case 3: return DiagnosticsCriteresRemplacement - TypeDiagnostics::De({DiagRemplacementHorsPriorite1});
    case 4: return DiagnosticsCriteresRemplacement - TypeDiagnostics::De({DiagRemplacementHorsPriorite2});
    case 5: return DiagnosticsCriteresRemplacement - TypeDiagnostics::De({DiagRemplacementHorsTrou});
    case 6: return DiagnosticsCriteresRemplacement - TypeDiagnostics::De({DiagRemplacementHorsJourneePresence});
    case 7: return DiagnosticsCriteresRemplacement - TypeDiagnostics::De({DiagRemplacementHorsDemiJourneePresence});
    default: return DiagnosticsCriteresRemplacement;
  }
}

// Builds the chooser's items with the whole year at index 0, the item Actualiser selects by
// default. The year item is present even when no week is given.
std::vector<TPeriodeCumulRemplacant> PeriodesCumulRemplacant(const TypeDomaineHebdomadaire& semaines,
                                                              double debutAnnee, double finAnnee) {
  std::vector<TPeriodeCumulRemplacant> periodes;
  periodes.push_back({"FicSelecAnneeComplete", {}, debutAnnee, finAnnee});
  const std::vector<std::int32_t> liste = semaines.Membres(PremiereSemaineAnnee, DerniereSemaineAnnee);
  // Week 1 starts on debutAnnee itself: week 3 runs from debutAnnee + 14 to debutAnnee + 20, both
  // days included.
  const auto debutSemaine = [&](std::int32_t s) { return debutAnnee + 7.0 * (s - 1); };
  for (const std::int32_t s : liste)
    periodes.push_back({"FicSelecSemaine", std::to_string(s), debutSemaine(s), debutSemaine(s) + 6, s, 0});
  // With a single week this item would cover the same days as the week's own item, hence the
  // minimum of two.
  if (liste.size() >= 2)
    periodes.push_back({"FicSelecRemplacant_ToutesSemaines", {}, debutSemaine(liste.front()),
                        debutSemaine(liste.back()) + 6});
  // The set removes duplicates and orders by year before month, so December of one year comes
  // ahead of January of the next. All seven days are decoded because a week can straddle two
  // months, and both must then be offered.
  std::set<std::pair<int, int>> mois;
  for (const std::int32_t s : liste)
    for (int j = 0; j < 7; ++j) {
      const platform::TDateJMA d = platform::DecoderDate(debutSemaine(s) + j);
      mois.insert({d.Annee, d.Mois});
    }
  for (const auto& [annee, m] : mois) {
    const double premier = platform::EncoderDate(annee, m, 1);
    const double dernier = platform::EncoderDate(annee, m, platform::JoursDuMois(annee, m));
    // A month is cut to the school year's bounds: if the year starts on the 4th, its first month
    // starts on the 4th as well.
    periodes.push_back({"FicSelecMoisDe", NomMois(static_cast<std::uint32_t>(m), true),
                        std::max(premier, debutAnnee), std::min(dernier, finAnnee), 0, m});
  }
  return periodes;
}

// Adds up weeks times duration over the substitution courses that hold the resource. A missing
// relation table or resource 0 gives 0.
std::uint32_t DureeRemplacementsEntreDates(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                           double debutAnnee, double debut, double fin) {
  TNetGenre* table = TableRelationCoursSubstitut(base);
  if (table == nullptr || ressource == 0) return 0;
  // The weeks whose first day lies between the days.
  TypeDomaineHebdomadaire periode;
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
    const double jour = debutAnnee + 7.0 * (s - 1);
    // One shared day is enough for a week to count: with debut at debutAnnee + 3, week 1 ends at
    // debutAnnee + 6 and is included. A week across two months therefore counts in the totals of
    // both.
    if (jour + 6 >= debut && jour <= fin) periode.Inclure(s);
  }
  std::uint32_t total = 0;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, genre, ressource)) {
    const std::uint32_t substitut = TRelationCoursRessource::GetNumeroCours(base, relation);
    const std::uint8_t statut = TCours::GetStatut(base, substitut);
    if (statut < 2 || statut > 4) continue;
    const std::uint32_t lien = RelationDuSubstitut(base, substitut);
    TypeRelationCoursSubstitut l;
    if (lien == 0 || !LireRelationCoursSubstitut(base, lien, l)) continue;
    const std::vector<std::uint32_t> normales =
        TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, l.CoursNormal, genre, annee);
    // A resource already on the normal course, in whatever week of the year, replaces nobody
    // there, so the substitute adds nothing.
    if (std::find(normales.begin(), normales.end(), ressource) != normales.end()) continue;
    // A week must belong to the link, to the period and to the resource's own presence on the
    // substitute. Three such weeks of a course of duration 4 add 12.
    const TypeDomaineHebdomadaire semaines = l.Domaine & periode & TRelationCoursRessource::GetDomaine(base, relation);
    total += static_cast<std::uint32_t>(semaines.Membres().size()) * TCours::GetDuree(base, substitut);
  }
  return total;
}

// Applies the tests in turn and stops at the first refusal. An unset question skips its test,
// except EstRemplacantPotentiel: left unset, it refuses each teacher under options 2 to 7.
bool FiltreProfesseurRemplacant(const TOptionsSelectionRemplacant& options, const TQuestionsFiltreRemplacant& q,
                                std::uint32_t professeur, std::uint32_t cours, std::uint32_t matiere) {
  if (professeur == 0 || (q.EstVide && q.EstVide(professeur))) return false;
  if (OptionRetientRemplacantsPotentiels(OptionRechercheEffective(options.Recherche, GenreProfesseur)) &&
      !(q.EstRemplacantPotentiel && q.EstRemplacantPotentiel(professeur)))
    return false;
  // Either subject is enough, the course's own or the one passed in. Subject 0 means unknown and
  // never matches, so a teacher is refused when both are 0.
  if (options.MatiereSouhaitee && q.PeutRemplacerMatiere) {
    const std::uint32_t duCours = q.MatiereDuCours ? q.MatiereDuCours(cours) : 0;
    if (!(duCours != 0 && q.PeutRemplacerMatiere(professeur, duCours)) &&
        !(matiere != 0 && q.PeutRemplacerMatiere(professeur, matiere)))
      return false;
  }
  if (options.EquipePedagogique && q.DansEquipeDuCours && !q.DansEquipeDuCours(professeur, cours)) return false;
  return true;
}

// The closures keep the base pointer, not a copy of the base, so the base must outlive the
// returned questions.
TQuestionsFiltreRemplacant QuestionsFiltreDeLaBase(TNetBase* base) {
  TQuestionsFiltreRemplacant q;
  q.EstVide = [base](std::uint32_t p) { return p == TAccesProfesseurs::NumeroVide(base); };
  q.EstRemplacantPotentiel = [base](std::uint32_t p) {
    return TAccesProfesseurs::GetRemplacantPotentiel(base, p);
  };
  q.PeutRemplacerMatiere = [base](std::uint32_t p, std::uint32_t m) {
    return RelationRemplacantMatiere(base, p, m) != 0;
  };
  q.MatiereDuCours = [base](std::uint32_t c) { return TCours::GetMatiere(base, c); };
  q.DansEquipeDuCours = [base](std::uint32_t p, std::uint32_t c) {
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    // The classes first; the class parts only when no class answers.
    for (const std::uint8_t genre : {GenreClasse, GenrePartieDeClasse}) {
      const std::vector<std::uint32_t> ressources =
          TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, genre, annee);
      for (const std::uint32_t r : ressources)
        if (EquipePedagogiqueDeRessource(base, genre, r, annee).count(p) != 0) return true;
      // Once the course has classes their answer is final, and the parts are not consulted even if
      // one of their teams holds the teacher.
      if (!ressources.empty() && genre == GenreClasse) return false;
    }
    return false;
  };
  return q;
}

TModeleSelectionRemplacant::TModeleSelectionRemplacant(std::uint8_t genre, IFournisseurRemplacants& fournisseur,
                                                       TCleRessource cle, TLibellePartie libellePartie, TCumul cumul)
    : GenreRemplacants(genre),
      Fournisseur(fournisseur),
      CleRessource(std::move(cle)),
      LibellePartie(std::move(libellePartie)),
      Cumul(std::move(cumul)) {}

bool TModeleSelectionRemplacant::Filtre(std::uint8_t genre, std::uint32_t professeur, std::uint32_t cours,
                                        std::uint32_t matiere) const {
  if (genre != GenreProfesseur) return true;
  return FiltreProfesseurRemplacant(Options, Questions, professeur, cours, matiere);
}

// Rebuilds everything from a fresh fill, keeping neither the chosen period nor the selection.
// LigneDeRessource lets a caller find a resource's row again afterwards.
void TModeleSelectionRemplacant::Actualiser() {
  const int option = OptionRechercheEffective(Options.Recherche, GenreRemplacants);
  Remplissage = {};
  Fournisseur.Remplir(ToleranceOptionRecherche(option), Remplissage,
                      [this](std::uint8_t g, std::uint32_t r, std::uint32_t c, std::uint32_t m) { return Filtre(g, r, c, m); });
  LignesListe.clear();
  Speciales = 0;
  const std::uint32_t seuil = Remplissage.Seuil;
  if (GenreRemplacants == GenreProfesseur) {
    // Special rows take keys 1, 2, 3 in order of insertion, which keeps them ahead of the
    // resources. The none and study hall rows are given the threshold as their count and so are
    // never insufficient; the cancelled row can be.
    const auto speciale = [&](TNatureLigneSpeciale nature, std::uint32_t compte) {
      TLigneRemplacant l;
      l.Cle = ++Speciales;
      l.Nature = nature;
      l.Compte = compte;
      l.Insuffisant = compte < seuil;
      LignesListe.push_back(l);
    };
    if (Remplissage.AvecAnnule) speciale(nlsAnnule, Remplissage.CompteAnnule);
    if (Remplissage.AvecAucun) speciale(nlsAucun, seuil);
    if (Remplissage.AvecPermanence) speciale(nlsPermanence, seuil);
  }
  // Class parts are ranked by their label, then their number.
  std::map<std::uint32_t, std::uint32_t> rangsParties;
  if (GenreRemplacants == GenrePartieDeClasse) {
    std::vector<std::pair<std::string, std::uint32_t>> parties;
    for (const auto& [partie, compte] : Remplissage.Comptes)
      if (compte >= seuil) {
        char numero[16];
        // Padding to eight characters makes text order follow numeric order between equal labels:
        // 9 sorts before 10 because a space precedes a digit.
        std::snprintf(numero, sizeof numero, "%8u", partie);
        parties.emplace_back((LibellePartie ? LibellePartie(partie) : std::string{}) + numero, partie);
      }
    std::sort(parties.begin(), parties.end());
    for (std::size_t i = 0; i < parties.size(); ++i) rangsParties[parties[i].second] = static_cast<std::uint32_t>(i + 1);
  }
  std::vector<TLigneRemplacant> ressources;
  for (const auto& [ressource, compte] : Remplissage.Comptes) {
    // Teachers below the threshold stay in the list, marked insufficient; for the other genres the
    // row is dropped. The ranking of parts uses the same test, so each part kept here has a rank.
    if (GenreRemplacants != GenreProfesseur && compte < seuil) continue;
    TLigneRemplacant l;
    l.Ressource = ressource;
    l.Compte = compte;
    l.Insuffisant = compte < seuil;
    // The offset places resources after the special rows: with two of them, a teacher at index
    // position 5 gets key 7. Without CleRessource the resource number itself serves.
    l.Cle = Speciales + (GenreRemplacants == GenrePartieDeClasse ? rangsParties[ressource]
                                                                  : (CleRessource ? CleRessource(ressource) : ressource));
    ressources.push_back(l);
  }
  // Rows with equal keys keep the map's order, by ascending resource number.
  std::stable_sort(ressources.begin(), ressources.end(),
                   [](const TLigneRemplacant& a, const TLigneRemplacant& b) { return a.Cle < b.Cle; });
  LignesListe.insert(LignesListe.end(), ressources.begin(), ressources.end());
  PeriodesListe.clear();
  if (GenreRemplacants == GenreProfesseur)
    PeriodesListe = PeriodesCumulRemplacant(Remplissage.Semaines, DebutAnnee, FinAnnee);
  // The period must be reset before the totals are computed, since the old index may not exist in
  // the new list.
  Periode = 0;
  CalculerCumuls();
  Selection = -1;
  // Row indices have changed, so the owner is told that nothing is chosen and cannot go on holding
  // a choice from the previous list.
  Fournisseur.Selectionner(0, false);
}

// An index outside the list is ignored and the current period stays. Only the totals change, not
// the rows or the selection.
void TModeleSelectionRemplacant::ChoisirPeriode(int indice) {
  if (indice < 0 || indice >= static_cast<int>(PeriodesListe.size())) return;
  Periode = indice;
  CalculerCumuls();
}

// Special rows get 0, as do all rows when there is no Cumul function or no period, which is the
// case for genres other than teacher.
void TModeleSelectionRemplacant::CalculerCumuls() {
  for (TLigneRemplacant& l : LignesListe) {
    l.Cumul = 0;
    if (l.Nature == nlsAucune && Cumul && Periode < static_cast<int>(PeriodesListe.size()))
      l.Cumul = Cumul(l.Ressource, PeriodesListe[static_cast<std::size_t>(Periode)].Debut,
                      PeriodesListe[static_cast<std::size_t>(Periode)].Fin);
  }
}

// An index outside the list clears the selection and still notifies the owner. A special row sends
// its negative code: nature 1 gives -1 - 1 = -2, which is ChoixAucun.
void TModeleSelectionRemplacant::Selectionner(int ligne) {
  if (ligne < 0 || ligne >= static_cast<int>(LignesListe.size())) {
    Selection = -1;
    Fournisseur.Selectionner(0, false);
    return;
  }
  Selection = ligne;
  const TLigneRemplacant& l = LignesListe[static_cast<std::size_t>(ligne)];
  Fournisseur.Selectionner(l.Choix(), l.Compte >= Remplissage.Seuil);
}

// Resource 0 finds nothing, because special rows carry that number.
int TModeleSelectionRemplacant::LigneDeRessource(std::uint32_t ressource) const {
  for (std::size_t i = 0; i < LignesListe.size(); ++i)
    if (ressource != 0 && LignesListe[i].Nature == nlsAucune && LignesListe[i].Ressource == ressource)
      return static_cast<int>(i);
  return -1;
}

int HauteurNecessaireSelectionRemplacant(int lignes, int largeurTrait, int hauteurLigne, int hauteurTitre, int marges,
                                         int hauteurPanneaux) {
  const int n = std::clamp(lignes, 10, 20);
  // There is one separator fewer than rows. Three rows are sized as ten: with separators of 1 and
  // rows of 18, that is 9 + 180 before the title, margins, panels and the fixed 2.
  return (n - 1) * largeurTrait + n * hauteurLigne + hauteurTitre + marges + hauteurPanneaux + 2;
}

}  // namespace brevanor
