/*
 * Turns the display's course contents into prepared text lines for a printed list, and sorts the
 * base's periods by calendar. Both line queries end in the private Lignes, which takes a selection
 * and a function giving the heading texts for a class; the queries differ in how they build those
 * two. The period queries read the base directly and share two rules: whole-year periods are left
 * out, and calendar 0 stands for periods tied to no calendar.
 */
#pragma once
// The course lists' source on a base: the courses-of-a-resource contents of each resource,
// filled and written as the display writes them, and the periods of the base's calendars.
// Defined here, in the callers' programs, which link the displays' models.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/courses/Cours.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Periodes.h"
#include "print/timetables/ImprimableRessourceCours.h"
#include "ui/displays/models/CoursDeRessource.h"

namespace brevanor {

// The source on a base's courses-of-a-resource contents: the list's genre (0 teacher, 1 group,
// 2 class), the display's active period, and the class headings' texts: a class with all its
// parts (the extraction or all the data), or counting the selected parts (the selection).
class TSourceCoursRessourceBase : public ISourceCoursRessourceImp {
 public:
  TSourceCoursRessourceBase(TNetBase* base, std::uint8_t genre, std::uint32_t periodeActive = 0)
      : Base(base), Genre(genre), PeriodeActive(periodeActive) {}
  // Read by LignesRessource when it runs, so set it beforehand. LignesElements ignores it and
  // works out its own from the chosen parts.
  TTextesCoursDeRessource::TSelectionClasse SelectionClasse;

  std::vector<TLignePrepareeCoursImp> LignesRessource(std::uint32_t ressource) override;
  std::vector<TLignePrepareeCoursImp> LignesElements(const std::vector<TRessourceImp>& elements,
                                                     bool partiesChoisies) override;
  std::vector<TPeriodeCoursImp> PeriodesCalendrier(std::uint32_t calendrier) override;
  std::vector<std::uint32_t> CalendriersAvecPeriodes() override;
  bool PlusieursPeriodes() override;
  bool SemainesAnneeEntiere() override;

 private:
  // The lines of that selection, filled once; a class heading's texts by its class, each line
  // given to the class of its list (or to `ressource` when not 0).
  std::vector<TLignePrepareeCoursImp> Lignes(
      const std::vector<TRessourceCoursDeRessource>& selection, std::uint32_t ressource,
      const std::function<TTextesCoursDeRessource::TSelectionClasse(std::uint32_t classe)>& selectionClasse);
  TNetBase* Base;  // not owned
  std::uint8_t Genre;
  std::uint32_t PeriodeActive;
};

inline std::vector<TLignePrepareeCoursImp> TSourceCoursRessourceBase::LignesRessource(std::uint32_t ressource) {
  // Passing the resource's number makes every line bear it, whatever class headings come up on the
  // way. The function ignores the class it is given, so all headings share SelectionClasse.
  return Lignes({{Genre, ressource}}, ressource, [this](std::uint32_t) { return SelectionClasse; });
}

inline std::vector<TLignePrepareeCoursImp> TSourceCoursRessourceBase::LignesElements(
    const std::vector<TRessourceImp>& elements, bool partiesChoisies) {
  std::vector<TRessourceCoursDeRessource> selection;
  std::vector<std::uint32_t> parties;
  for (const auto& [numero, genre] : elements) {
    if (genre != GenreImpClasse && genre != GenreImpPartie) continue;
    const TRessourceCoursDeRessource r{genre, numero};
    // A repeated element is dropped before it reaches `parties`; otherwise a part listed twice
    // would count as two in the class heading.
    if (std::find(selection.begin(), selection.end(), r) != selection.end()) continue;
    selection.push_back(r);
    if (genre == GenreImpPartie) parties.push_back(numero);
  }
  // Elements that are all of other kinds give an empty list without reading the base.
  if (selection.empty()) return {};
  // `parties` is captured by reference, which holds because Lignes calls the function only while
  // it runs and does not keep it.
  return Lignes(selection, 0, [this, partiesChoisies, &parties](std::uint32_t classe) {
    TTextesCoursDeRessource::TSelectionClasse s;
    if (!partiesChoisies) return s;
    // The chosen parts of that class: their count and the first one.
    for (const std::uint32_t p : parties)
      if (TAccesPartiesDeClasse::GetClasse(Base, p) == classe) {
        // The post-increment is 0 only for the first match: parts 7 and 9 of the class give
        // NombreParties 2 and Partie 7.
        if (s.NombreParties++ == 0) s.Partie = p;
      }
    return s;
  });
}

inline std::vector<TLignePrepareeCoursImp> TSourceCoursRessourceBase::Lignes(
    const std::vector<TRessourceCoursDeRessource>& selection, std::uint32_t ressource,
    const std::function<TTextesCoursDeRessource::TSelectionClasse(std::uint32_t classe)>& selectionClasse) {
  TParametresCoursDeRessource parametres;
  // Every genre other than teacher and group takes the classes tab.
  parametres.Onglet = Genre == GenreImpProfesseur ? TOngletCoursDeRessource::Professeurs
                      : Genre == GenreImpGroupe   ? TOngletCoursDeRessource::Groupes
                                                  : TOngletCoursDeRessource::Classes;
  parametres.PeriodeActive = PeriodeActive;
  parametres.Niveaux = {3, 3, 3};  // every row
  TContenuCoursDeRessource contenu;
  contenu.Remplir(Base, CollecterRessourcesSelection(Base, selection, false, true, true), parametres);
  // The loop below walks displayed lines only, so the level is set before they are counted.
  contenu.ChangerNiveau(3);
  const TTextesCoursDeRessource textes(Base, contenu);
  std::vector<TLignePrepareeCoursImp> lignes;
  std::uint32_t classe = 0;
  // Class 0 serves the lines that come before any class heading.
  TTextesCoursDeRessource::TSelectionClasse s = selectionClasse(0);
  for (std::uint32_t position = 0; position < contenu.NombreLignesAffichees(); ++position) {
    const TLigneCoursDeRessource* l = contenu.LigneAffichee(position);
    if (l == nullptr) continue;
    // `classe` and `s` carry over from a class heading to the lines under it, until the heading of
    // another class replaces them. The class selection is thus worked out once per change of
    // class, not for each line.
    if (l->EstEnTeteClasse() && l->RessourcePrincipale != classe) {
      classe = l->RessourcePrincipale;
      s = selectionClasse(classe);
    }
    TLignePrepareeCoursImp p;
    p.Ressource = ressource != 0 ? ressource : classe;
    // The first test that holds wins, and a line that is no heading at all falls to the course
    // level.
    p.Niveau = l->EstEnTeteClasse()       ? NiveauLigneSansRessource
               : l->EstEnTeteRessource()  ? NiveauLigneRessource
               : l->EstEnTeteService()    ? NiveauLigneMatiere
                                          : NiveauLigneCours;
    p.SansRessource = l->EstEnTeteClasse();
    p.TexteRessource = p.SansRessource ? textes.TexteClasseLigne(*l, s)
                                       : textes.TexteRessourcePrincipaleLigne(*l, s);
    p.Matiere = textes.TexteMatiereLigne(*l);
    p.Modalite = textes.TexteModaliteLigne(*l);
    p.Ressources = textes.TexteRessourcesLigne(*l);
    p.Duree = textes.TexteDureeCoursLigne(*l);
    p.Alternance = textes.TexteAlternanceLigne(*l);
    p.Occupation = textes.TexteDureeHebdoLigne(*l);
    p.Annuel = textes.TexteDureeAnnuelleLigne(*l);
    p.Ponderation = textes.TextePonderationLigne(*l);
    p.DureePonderee = textes.TexteDureePondereeHebdoLigne(*l);
    p.AnnuelPondere = textes.TexteDureePondereeAnnuelleLigne(*l);
    // Only course lines look up CoursReference in the base; on headings these three fields keep
    // their initial values.
    if (l->EstLigneCours()) {
      p.CoEnseignement = TCours::EstCoEnseignement(Base, l->CoursReference);
      p.SousCours = l->EstFils != 0;
      p.Calendrier = TCours::GetCalendrier(Base, l->CoursReference);
    }
    p.Semaines = l->Semaines;
    lignes.push_back(std::move(p));
  }
  return lignes;
}

// A period tied to several calendars is returned for each of them: one tied to 2 and 5 comes up
// for 2 and for 5, but not for 0, which takes only periods with an empty calendar list.
inline std::vector<TPeriodeCoursImp> TSourceCoursRessourceBase::PeriodesCalendrier(std::uint32_t calendrier) {
  std::vector<TPeriodeCoursImp> periodes;
  for (const auto& [numero, article] : TPeriode::Periodes(Base)) {
    if (TPeriode::EstAnneeComplete(article)) continue;
    const std::vector<std::uint32_t> calendriers = TPeriode::CalendriersDeLaPeriode(Base, numero);
    const bool dedans = calendrier == 0 ? calendriers.empty()
                                        : std::find(calendriers.begin(), calendriers.end(), calendrier) !=
                                              calendriers.end();
    if (!dedans) continue;
    periodes.push_back(
        {TPeriode::GetNom(Base, numero), TPeriode::Abreviation(Base, numero), article.Couleur, article.DomainePeriode});
  }
  return periodes;
}

inline std::vector<std::uint32_t> TSourceCoursRessourceBase::CalendriersAvecPeriodes() {
  std::vector<std::uint32_t> resultat;
  for (const auto& [numero, article] : TPeriode::Periodes(Base)) {
    if (TPeriode::EstAnneeComplete(article)) continue;
    std::vector<std::uint32_t> calendriers = TPeriode::CalendriersDeLaPeriode(Base, numero);
    if (calendriers.empty()) calendriers.push_back(0);
    resultat.insert(resultat.end(), calendriers.begin(), calendriers.end());
  }
  // Sorting has to come first, since std::unique removes only adjacent duplicates. Periods tied to
  // {2, 5}, to none and to {2} collect 2, 5, 0, 2 and give 0, 2, 5.
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

inline bool TSourceCoursRessourceBase::PlusieursPeriodes() { return TPeriode::Nombre(Base) > 1; }

inline bool TSourceCoursRessourceBase::SemainesAnneeEntiere() {
  // No active period, or one that is no longer in the base, counts as the whole year. The
  // existence test comes before the last call so that it is asked only about a period that exists.
  return PeriodeActive == 0 || !TPeriode::Existe(Base, PeriodeActive) || TPeriode::EstAnneeComplete(Base, PeriodeActive);
}

}  // namespace brevanor
