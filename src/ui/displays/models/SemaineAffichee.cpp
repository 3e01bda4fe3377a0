/*
 * Splits the current period's weeks between the two alternations and folds the occupancy of the
 * selected resources into one displayed week. SemainesAffichees builds the masks; the small
 * predicates after it read them to choose which array, panel and stroke period apply.
 * CalculerSemaineAffichee passes each resource through one reused annual buffer, then copies or
 * merges the folded week into the result. RessourceModifiable supplies the edit right there, and
 * the stroke code asks it again before sending.
 */
#include "ui/displays/models/SemaineAffichee.h"

#include "engine/constraints/SourceCours.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

TSemainesAffichees SemainesAffichees(const TGrilleSemaine& grille, TMotSemaines semainesPeriodeCourante) {
  TSemainesAffichees s;
  s.W = semainesPeriodeCourante & MotDe(DomaineFrequence(grille, 0));
  // W1 and W2 are cut out of W, so comparing either with W tells whether all the shown weeks lie
  // in one alternation. With W = 1111, W1 = 0101 and W2 = 1010 both are in use; with W = 0101, W1
  // equals W and W2 is 0. An empty W also counts as a single alternation.
  s.W1 = s.W & MotDe(DomaineFrequence(grille, 1));
  s.W2 = s.W & MotDe(DomaineFrequence(grille, 2));
  return s;
}

bool PanneauPeriodeVisible(const TSemainesAffichees& s, bool ongletCours) {
  return !s.UneSeuleQuinzaine() && !ongletCours;
}

std::uint8_t PeriodeSaisieAffichee(const TSemainesAffichees& s, std::uint8_t periodeSaisie) {
  // The stored choice is overridden in the answer only, so it applies again once weeks of both
  // alternations are shown.
  return s.UneSeuleQuinzaine() ? std::uint8_t{PeriodeSaisieHebdomadaire} : periodeSaisie;
}

int QuinzaineDeMoitie(const TSemainesAffichees& s, int moitie) {
  const TMotSemaines propre = moitie == 0 ? s.W1 : s.W2;
  const TMotSemaines autre = moitie == 0 ? s.W2 : s.W1;
  // With W1 = 0 and W2 not 0, the left half (0) answers 1 and so shows the second alternation
  // instead of staying blank.
  if (propre != 0) return moitie;
  if (autre != 0) return 1 - moitie;
  return -1;
}

bool RessourceModifiable(ISourceCours& source, const TRessourceAffichee& r, bool classesFigees) {
  switch (r.Genre) {
    case GenreMoteurProfesseur: return true;
    case GenreMoteurClasse: return !classesFigees;
    case GenreMoteurSalle: {
      std::uint8_t genre = 0;
      std::uint32_t proprietaire = 0;
      // A room qualifies only if the owner of its availabilities is the room itself; a failed
      // lookup or another owner refuses it.
      return ProprietaireDisponibilites(source, r.Genre, r.Numero, genre, proprietaire) && genre == r.Genre &&
             proprietaire == r.Numero;
    }
    default: return false;
  }
}

TSemaineAfficheeCalculee CalculerSemaineAffichee(ISourceCours& source, ISourceDisponibilites* disponibilites,
                                                 const TGrilleSemaine& grille, TMotSemaines semaines,
                                                 std::span<const TRessourceAffichee> ressources, bool classesFigees) {
  TSemaineAfficheeCalculee resultat;
  const std::uint32_t n = grille.PlacesParSemaine();
  // With no resource the loop does not run, and this emptied week of n places is the result.
  ViderSemaineSimple(resultat.Semaine, n);
  const std::array<TMotSemaines, 3> frequences{MotDe(DomaineFrequence(grille, 0)), MotDe(DomaineFrequence(grille, 1)),
                                               MotDe(DomaineFrequence(grille, 2))};
  TZoKAnnuelRessource annuel(source, false, n, disponibilites);
  TypeZOKRessource travail;
  bool premiere = true;
  for (const TRessourceAffichee& r : ressources) {
    // One modifiable resource is enough to allow editing; the others are filtered out again when a
    // stroke is sent.
    if (RessourceModifiable(source, r, classesFigees)) resultat.EditionPermise = true;
    // The buffer serves every resource in turn, so what the previous one left must go before the
    // next fill.
    annuel.Vider(-1);
    if (r.Genre == GenreMoteurGroupe) {
      annuel.RemplirCours(r.Genre, r.Numero, false, semaines, 0, false);
      annuel.RemplirDisponibilites(r.Genre, r.Numero, true, semaines);
    } else {
      // The groups holding the resource first, so that the resource's own fill decides whether
      // it counts its courses.
      if (r.Genre != GenreMoteurPartie)
        for (std::uint32_t groupe : source.GroupesDeComposante(r.Genre, r.Numero))
          annuel.RemplirCours(GenreMoteurGroupe, groupe, false, semaines, 0, false);
      annuel.Remplir(r.Genre, r.Numero, true, semaines, 0, false);
    }
    annuel.FusionnerSemaineSimple(travail, semaines, frequences);
    // The first week is copied, not merged: merging it with the empty starting week would lose
    // solid flags, which survive only where both sides have them.
    if (premiere) {
      resultat.Semaine = travail;
      premiere = false;
    } else {
      CombinerIndicateurs(travail, resultat.Semaine, false, false);
    }
    if (r.Genre == GenreMoteurGroupe) ++resultat.Groupes;
    if (r.Genre == GenreMoteurPartie) ++resultat.Parties;
    if (r.Genre == GenreMoteurClasse) ++resultat.Classes;
    ++resultat.Total;
    resultat.DernierGenre = r.Genre;
  }
  // Total counts the turns of the loop, so 1 means the span holds exactly one resource and front()
  // is valid.
  if (resultat.Total == 1)
    resultat.PlusieursAUneFois = source.NombreSimultane(ressources.front().Genre, ressources.front().Numero) > 1;
  return resultat;
}

}  // namespace brevanor
