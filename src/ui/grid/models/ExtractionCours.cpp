/*
 * Walks the course records of a base, decides for each visited course whether it belongs to the
 * extraction, and stores that answer as the course's mark. Walks by record go through pourChaque
 * and every mark is written by marquer, which hands on the child-display flag. The marks in the
 * base are the only state kept between calls: additions, removals and the dialog's "only
 * extracted" choice read what earlier walks left, so a mark must be read before it is rewritten.
 * The criteria functions only answer questions about a course; the Extraire and Enlever functions
 * turn the answers into marks.
 */
#include "ui/grid/models/ExtractionCours.h"

#include <algorithm>

#include "model/courses/Cours.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

bool estNormal(const TypeCours& c) { return c.StatutCours == SC_EnseignementNormal; }
bool estFils(const TypeCours& c) { return c.Parente == PC_CoursFils; }

// The switch covers the three kinds; the final false makes any other value visit nothing.
bool visitesRetenues(TCoursVisites visites, const TypeCours& c) {
  switch (visites) {
    case TCoursVisites::HorsFils: return !estFils(c);
    case TCoursVisites::NormauxHorsFils: return estNormal(c) && !estFils(c);
    case TCoursVisites::Normaux: return estNormal(c);
  }
  return false;
}

// Each course whose record passes the filter (none: every course), in number order (the
// table's position kept).
void pourChaque(TNetBase* base, const std::function<bool(const TypeCours&)>& filtre,
                const std::function<void(std::uint32_t)>& visite) {
  // Calling an empty std::function throws, so an absent filter is replaced by one that accepts
  // every record.
  const auto tous = [](const TypeCours&) { return true; };
  TCours::PourChaqueSelon(base, filtre ? filtre : std::function<bool(const TypeCours&)>(tous), [&](std::uint32_t cours) {
    visite(cours);
    // The visit never ends the walk early: callers that clear or rewrite marks count on reaching
    // every filtered course.
    return false;
  });
}

bool estMarque(TNetBase* base, std::uint32_t cours) { return TCours::GetEstExtrait(base, cours) != 0; }

void marquer(const TCadreExtraction& cadre, std::uint32_t cours, bool valeur) {
  MarquerExtractionCours(cadre.Base, cours, valeur, cadre.FilsAffiches);
}

// The mode's rule on one chosen course (its father for a child).
void appliquerMode(const TCadreExtraction& cadre, std::uint32_t cours, std::uint8_t mode) {
  // The mark is read on the father and at the moment of the call, so a father reached again
  // through a second child or resource is seen with its new mark: an addition or removal then
  // skips it, and a new extraction writes the same value again.
  const std::uint32_t pere = TCours::NumeroPere(cadre.Base, cours);
  if (CoursTraiteDansMode(mode, estMarque(cadre.Base, pere))) marquer(cadre, pere, MarqueDuMode(mode));
}

}  // namespace

bool CoursTraiteDansMode(std::uint8_t mode, bool marque) {
  switch (mode) {
    case ME_Nouvelle: return true;
    case ME_Ajout: return !marque;
    case ME_Retrait: return marque;
    // An unknown mode handles no course, so a walk run with it adds or removes nothing beyond any
    // clearing it does itself.
    default: return false;
  }
}

// Goes from the cheapest test to the dearest: the course's own subject, its relations, then its
// children by recursion. An unreadable record concerns no subject.
bool CoursConcerneMatiere(TNetBase* base, std::uint32_t cours, std::uint32_t matiere) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return false;
  if (c.Matiere == matiere) return true;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours))
    if (TRelationCoursRessource::GetNumeroMatiere(base, r) == matiere) return true;
  // The children's list is compared with the course itself before recursing; without that test, a
  // list containing the course would make the function call itself without end.
  if (c.Parente == PC_CoursPere || c.ModeRepartition == 5)
    for (std::uint32_t fils : TCours::GetCoursFils(base, cours))
      if (fils != cours && CoursConcerneMatiere(base, fils, matiere)) return true;
  return false;
}

void ExtraireCoursDesMatieres(const TCadreExtraction& cadre, std::span<const std::uint32_t> matieres,
                              std::uint8_t mode) {
  pourChaque(
      cadre.Base, [](const TypeCours& c) { return estNormal(c) && !estFils(c); },
      [&](std::uint32_t cours) {
        // Clearing comes before the mode test and the subject search, so a course that matches
        // none of the subjects still loses its old mark. With an empty subject list a new
        // extraction therefore unmarks all visited courses, while the other two modes change
        // nothing.
        if (mode == ME_Nouvelle) marquer(cadre, cours, false);
        if (!CoursTraiteDansMode(mode, estMarque(cadre.Base, cours))) return;
        for (std::uint32_t m : matieres)
          if (CoursConcerneMatiere(cadre.Base, cours, m)) {
            marquer(cadre, cours, MarqueDuMode(mode));
            return;
          }
      });
}

std::vector<TGenreRessourceEtNumero> RessourcesDElement(TContexteApplication& contexte, std::int32_t numeroBase,
                                                        TGenreRessourceEtNumero element, bool composantesAffichees) {
  std::vector<TGenreRessourceEtNumero> r;
  IRessourcesRelations* liees = ServicesRelations(contexte, numeroBase).Ressources;
  // Expansion needs all three: a class, a list that hides its components, and an installed
  // relation service. Otherwise the element stands for itself alone.
  if (element.Genre != GenreClasse || composantesAffichees || liees == nullptr) {
    r.push_back(element);
    return r;
  }
  TOptionsRessourcesLiees options;
  options.PartiesComposantesLiens = true;
  liees->ParcourirRessourcesLiees(element.Genre, element.Numero, options, [&](std::uint8_t g, std::uint32_t n) {
    const TGenreRessourceEtNumero e{g, n};
    // The same resource can be met through several links; it is kept once, at its first position.
    if (std::find(r.begin(), r.end(), e) == r.end()) r.push_back(e);
    return false;
  });
  // The walk may not report the starting class itself. It is then put first, so the result always
  // contains the element asked for.
  if (std::find(r.begin(), r.end(), element) == r.end()) r.insert(r.begin(), element);
  return r;
}

void ExtraireCoursDesRessources(const TCadreExtraction& cadre, std::span<const TGenreRessourceEtNumero> ressources,
                                std::uint8_t mode) {
  // The clearing pass covers the whole base, children and other course kinds included, and must
  // end before any resource is handled: clearing resource by resource would erase the marks given
  // for the previous ones.
  if (mode == ME_Nouvelle) pourChaque(cadre.Base, {}, [&](std::uint32_t cours) { marquer(cadre, cours, false); });
  for (const TGenreRessourceEtNumero& res : ressources) {
    // The courses are gathered over the whole year, not over the frame's current weeks, and the
    // list is complete before the first mark changes.
    const auto visites = TRelationCoursRessource::CollecterCoursDeRessource(
        cadre.Base, res.Genre, res.Numero, {SC_EnseignementNormal}, TypeDomaineHebdomadaire::AnneeEntiere(), 0);
    for (const TVisiteCours& v : visites) appliquerMode(cadre, v.Cours, mode);
  }
}

std::set<std::uint32_t> CoursDesLignesService(TNetBase* base, std::span<const TLigneServiceExtraction> lignes,
                                              std::span<const std::size_t> selection, std::uint32_t etablissement) {
  std::set<std::uint32_t> cours;
  auto ajouter = [&](const TLigneServiceExtraction& l) {
    // A heading names no course and adds nothing; the set absorbs a father reached through several
    // of its children.
    if (l.Cours != 0) cours.insert(TCours::NumeroPere(base, l.Cours));
  };
  for (std::size_t i : selection) {
    // Indexes past the end of the lines are ignored.
    if (i >= lignes.size()) continue;
    const TLigneServiceExtraction& t = lignes[i];
    if (t.Etablissement != etablissement) continue;
    if (t.Cours != 0) {
      ajouter(t);
      continue;
    }
    // A heading: its level is its last filled key among the first three.
    const int niveau = !t.Cles[2].empty() ? 3 : !t.Cles[1].empty() ? 2 : 1;
    // Gathers the run of lines just below the heading and stops at the first one that leaves it,
    // so the lines must be in service order. With keys "A", "B", "" the level is 2: lines under
    // "A", "B" are taken whatever their third key, sub-headings are passed over without stopping,
    // and a line under "A", "C" ends the run.
    for (std::size_t j = i + 1; j < lignes.size(); ++j) {
      const TLigneServiceExtraction& l = lignes[j];
      bool suite = l.Cles[0] == t.Cles[0];
      if (niveau >= 2) suite = suite && l.Cles[1] == t.Cles[1];
      // At the third level the fourth key and the numbers count too, which keeps apart
      // neighbouring groups that share their first three keys.
      if (niveau == 3) suite = suite && l.Cles[2] == t.Cles[2] && l.Cles[3] == t.Cles[3] && l.Numeros == t.Numeros;
      if (!suite) break;
      ajouter(l);
    }
  }
  return cours;
}

void ExtraireCoursDeLEnsemble(const TCadreExtraction& cadre, const std::set<std::uint32_t>& cours) {
  pourChaque(
      cadre.Base, [](const TypeCours& c) { return !estFils(c); },
      [&](std::uint32_t c) { marquer(cadre, c, cours.count(c) != 0); });
}

// Only courses already extracted are visited, and those outside the set keep their mark.
void EnleverCoursDeLEnsemble(const TCadreExtraction& cadre, const std::set<std::uint32_t>& cours) {
  pourChaque(
      cadre.Base, [](const TypeCours& c) { return !estFils(c) && c.EstExtrait != 0; },
      [&](std::uint32_t c) {
        if (cours.count(c) != 0) marquer(cadre, c, false);
      });
}

// The frame is taken by reference because its child-display flag may be switched on here; the
// caller sees the change and the result tells whether there was one.
bool ExtraireCoursNonExportablesSTS(TCadreExtraction& cadre,
                                    const std::function<std::uint32_t(std::uint32_t)>& problemes) {
  const bool avant = cadre.FilsAffiches;
  std::set<std::uint32_t> ensemble;
  pourChaque(
      cadre.Base, [](const TypeCours& c) { return estNormal(c); },
      [&](std::uint32_t cours) {
        marquer(cadre, cours, false);
        // One common bit is enough to block: flags 0x08 meet 0x22C and block, flags 0x10 do not.
        if ((problemes(cours) & ProblemesBloquantsSTS) == 0) return;
        if (TCours::EstFils(cadre.Base, cours)) {
          ensemble.insert(TCours::NumeroPere(cadre.Base, cours));
          cadre.FilsAffiches = true;
        } else {
          ensemble.insert(cours);
        }
      });
  // Marking waits for the end of the walk. A father can have a higher number than its child, and
  // would be unmarked again when the walk reached it. By now the child-display flag also has its
  // final value, so all these marks are written with the same one.
  for (std::uint32_t c : ensemble) marquer(cadre, c, true);
  return cadre.FilsAffiches != avant;
}

void ExtraireCoursSelonTest(const TCadreExtraction& cadre, TCoursVisites visites,
                            const std::function<bool(std::uint32_t)>& test) {
  // Both answers are written, so a visited course that fails the test loses any earlier mark.
  pourChaque(
      cadre.Base, [visites](const TypeCours& c) { return visitesRetenues(visites, c); },
      [&](std::uint32_t cours) { marquer(cadre, cours, test(cours)); });
}

bool CoursNonExportable(TNetBase* base, std::uint32_t cours, std::uint8_t genre) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return false;
  const std::uint16_t indicateurs = TCours::Indicateurs(base, cours);
  // Kind 3 is settled before the export kind is looked at, so an export kind of 2 exempts a course
  // from kind 1 only. The masks differ as well: indicator 0x10 counts for kind 3 but not for kind
  // 1, and 0x100 the reverse.
  if (genre == 3) return (indicateurs & IndicateursNonExportablesPROECO) != 0;
  if (c.StatusExportMorVane == 2) return false;
  return (indicateurs & IndicateursNonExportables1) != 0 || (indicateurs & IndicateursNonExportables2) != 0;
}

bool CoursSelonIndicateur(TNetBase* base, ITestsCoursExtraction& tests, std::uint32_t cours, std::uint8_t genre) {
  switch (genre) {
    case 0: return tests.NonPlacable(cours);
    case 1:
    case 3: return CoursNonExportable(base, cours, genre);
    case 2: return tests.PrecisionInsuffisante(cours);
    default: return false;
  }
}

// Adds to what the caller's set already holds and changes no mark. The record filter runs first,
// so the placeability test is asked only about extracted courses of the domain.
void CoursComplexesNonPrecisesExtraits(TNetBase* base, ITestsCoursExtraction& tests, std::set<std::uint32_t>& cours) {
  pourChaque(
      base, [](const TypeCours& c) { return estNormal(c) && c.EstExtrait != 0 && c.DansDomaine != 0; },
      [&](std::uint32_t c) {
        if (tests.NonPlacable(c)) cours.insert(c);
      });
}

bool CoursAvecProblemeSalle(const TCadreExtraction& cadre, ITestsCoursExtraction& tests, std::uint32_t cours,
                            std::uint8_t choix) {
  TypeCours c;
  if (!TCours::Lire(cadre.Base, cours, c) || !estNormal(c) || estFils(c)) return false;
  auto un = [&](std::uint32_t k) {
    // The headcount bit is looked at first and decides alone: with both bits set, the numbers of
    // rooms and teachers are not compared.
    if ((choix & PS_Effectif) != 0) return tests.SalleTropPetite(k);
    if ((choix & PS_NombreProfesseurs) == 0) return false;
    // On each period of the course's calendar within the current weeks (the current weeks
    // alone without a calendar period).
    auto manque = [&](const TypeDomaineHebdomadaire& w) {
      // Strictly fewer: two teachers with one room is a problem, two with two is not, and a course
      // without teachers never has one.
      return TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(cadre.Base, k, GenreSalle, w) <
             TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(cadre.Base, k, GenreProfesseur, w);
    };
    const std::uint32_t calendrier = TCours::GetCalendrier(cadre.Base, k);
    const std::vector<std::uint32_t> periodes =
        calendrier != 0 ? TPeriode::PeriodesDuCalendrier(cadre.Base, calendrier, false) : std::vector<std::uint32_t>{};
    if (periodes.empty()) return manque(cadre.Semaines);
    for (std::uint32_t p : periodes) {
      const TypeDomaineHebdomadaire w = TPeriode::GetDomaine(cadre.Base, p) & cadre.Semaines;
      // A period sharing no week with the current ones has nothing to compare and is passed over.
      if (w.EstVide()) continue;
      if (manque(w)) return true;
    }
    return false;
  };
  // Children are refused when asked about directly, but are judged here on behalf of their father.
  // A father without children has no problem.
  if (c.Parente != PC_CoursPere) return un(cours);
  for (std::uint32_t fils : TCours::GetCoursFils(cadre.Base, cours))
    if (un(fils)) return true;
  return false;
}

void ExtraireCoursChevauchantRecreation(const TCadreExtraction& cadre, std::uint32_t placesParJour,
                                        std::uint32_t b1, std::uint32_t b2) {
  // Every record in number order: a father loses its mark here and gets it again through a
  // child met later that crosses a break.
  pourChaque(cadre.Base, {}, [&](std::uint32_t cours) {
    TypeCours c;
    bool marque = false;
    // The test on the places per day protects the modulo below from a division by zero.
    if (TCours::Lire(cadre.Base, cours, c) && estNormal(c) && c.Parente != PC_CoursPere && placesParJour != 0) {
      const std::uint32_t place = TCours::GetPlaceDe(cadre.Base, c);
      // Place numbers from NonPlace upwards mean the course is not placed, so it cannot cross a
      // break. The modulo turns a place of the week into a place of the day: with 10 places a day,
      // place 23 becomes 3.
      if (place < TCours::NonPlace(cadre.Base)) marque = ChevaucheRecreation(place % placesParJour, c.Duree, b1, b2);
    }
    marquer(cadre, cours, marque);
  });
}

namespace {

// The placed and locked choices form one group, the not placed and failed choices another. As soon
// as the first group has a choice ticked it decides alone; with nothing ticked in either, any
// state passes.
bool criteresEtat(const TCriteresCours& k, std::uint8_t etat) {
  if (k.Places || k.Verrouilles) {
    if (etat == EC_Impose || etat == EC_ToujoursPose) return k.Verrouilles;
    if (etat == EC_Pose) return k.Places;
    return false;
  }
  if (k.NonPlaces || k.Echecs) {
    if (etat == EC_NonPlace) return k.NonPlaces;
    if (etat == EC_EnEchec) return k.Echecs;
    return false;
  }
  return true;
}

bool criteresRessources(const TCadreExtraction& cadre, const TDialogueExtractionCours& d, std::uint32_t cours) {
  // No resource listed means no restriction. The early answer matters for the "at least one"
  // choice, since any_of over an empty list is false.
  if (d.Ressources.empty()) return true;
  auto participe = [&](const TGenreRessourceEtNumero& r) {
    // Number 0 asks for absence: the course passes when it has no resource of that genre on the
    // current weeks.
    if (r.Numero == 0)
      return TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(cadre.Base, cours, r.Genre,
                                                                               cadre.Semaines) == 0;
    return TRelationCoursRessource::AllerANiemeRelation(cadre.Base, r.Genre, r.Numero, cours, cadre.Semaines, 1);
  };
  if (d.Criteres.AuMoinsUneRessource) return std::any_of(d.Ressources.begin(), d.Ressources.end(), participe);
  return std::all_of(d.Ressources.begin(), d.Ressources.end(), participe);
}

// The criteria add up: the first one that fails rejects the course, and one that is switched off
// or left empty rejects nothing.
bool criteresDuCours(const TCadreExtraction& cadre, const TDialogueExtractionCours& d, std::uint32_t cours) {
  TypeCours c;
  if (!TCours::Lire(cadre.Base, cours, c)) return false;
  const TCriteresCours& k = d.Criteres;
  if (k.AvecDuree && c.Duree != k.Duree) return false;
  if (!d.Matieres.empty() && std::none_of(d.Matieres.begin(), d.Matieres.end(), [&](std::uint32_t m) {
        return CoursConcerneMatiere(cadre.Base, cours, m);
      }))
    return false;
  if (!criteresEtat(k, TCours::GetEtat(cadre.Base, cours))) return false;
  if (k.AvecProprietes) {
    if (k.Variables && c.Fractionnable == 0) return false;
    if (k.Fixes && c.Fractionnable != 0) return false;
  }
  if (k.AvecPeriode) {
    // Value 3 is handled apart because it stands for a group: it accepts any course whose period
    // is not the every-week one. Other values need an exact match.
    if (k.Periode == PS_SemaineAB ? c.Periode != PS_SemaineAB
        : k.Periode == 3          ? c.Periode == PS_SemaineAB
                                  : c.Periode != k.Periode)
      return false;
  }
  if (k.AvecPonderation && c.Ponderation != k.Ponderation) return false;
  const std::pair<std::uint8_t, std::int32_t> minimums[] = {
      {GenreProfesseur, k.MinProfesseurs}, {GenreClasse, k.MinClasses}, {GenreSalle, k.MinSalles}};
  for (const auto& [genre, minimum] : minimums)
    if (minimum > 0 && !TRelationCoursRessource::NombreAtteintSurDomaine(cadre.Base, genre, cours,
                                                                         static_cast<std::uint32_t>(minimum),
                                                                         cadre.Semaines))
      return false;
  // With the site filter on and no site chosen, no course passes.
  if (d.FiltreSites && d.Sites.count(c.Site) == 0) return false;
  return criteresRessources(cadre, d, cours);
}

}  // namespace

bool CoursSatisfaitCriteres(const TCadreExtraction& cadre, const TDialogueExtractionCours& d, std::uint32_t cours) {
  // All criteria must hold on the same child: one child with the right duration and another with
  // the right resources do not make the father pass. If no child passes, the father is tried with
  // its own record.
  if (TCours::GetParente(cadre.Base, cours) == PC_CoursPere)
    for (std::uint32_t fils : TCours::GetCoursFils(cadre.Base, cours))
      if (fils != cours && criteresDuCours(cadre, d, fils)) return true;
  return criteresDuCours(cadre, d, cours);
}

bool CoursSatisfaitGrille(const TDialogueExtractionCours& d, std::uint32_t place, std::uint32_t duree) {
  const std::size_t n = d.Grille.size();
  // The end is computed in size_t so that adding the length is not done in 32 bits where size_t is
  // wider.
  auto couvre = [&](std::size_t p) { return p >= place && p < static_cast<std::size_t>(place) + duree; };
  // One covered place flagged 29 is enough, whatever the places flagged 30 say.
  for (std::size_t p = place; p < n && couvre(p); ++p)
    if (d.Grille[p] == DrapeauPlaceCouverte) return true;
  bool une = false, toutes = true, plage = false;
  for (std::size_t p = 0; p < n; ++p) {
    if (d.Grille[p] != DrapeauPlagePlaces) continue;
    plage = true;
    // With places 4, 5 and 6 flagged 30, a course at place 5 of length 2 covers 5 and 6: it passes
    // when one place is enough, but not when all are required, because 4 stays uncovered. A course
    // starting past the grid covers none and fails both ways.
    if (couvre(p))
      une = true;
    else
      toutes = false;
  }
  // Reached with no place flagged 30: the course missed the places flagged 29, if there were any,
  // so it fails.
  if (!plage) return false;
  return d.Criteres.EntierementDansPlage ? toutes : une;
}

void ExtraireCoursSelonCriteres(const TCadreExtraction& cadre, const TDialogueExtractionCours& d, std::uint8_t mode) {
  // A grid without either flag is no restriction; without this check, CoursSatisfaitGrille would
  // reject every course on it.
  const bool avecGrille = std::any_of(d.Grille.begin(), d.Grille.end(), [](std::uint8_t f) {
    return f == DrapeauPlaceCouverte || f == DrapeauPlagePlaces;
  });
  pourChaque(
      cadre.Base, [](const TypeCours& c) { return estNormal(c) && !estFils(c); },
      [&](std::uint32_t cours) {
        const bool marque = estMarque(cadre.Base, cours);
        if (!CoursTraiteDansMode(mode, marque)) return;
        // Narrows an existing extraction: courses not yet marked stay out, and the marked ones are
        // judged again.
        if (d.SeulementExtraits && mode == ME_Nouvelle && !marque) return;
        // Starts from the value for a course that fails the criteria. A removal only handles
        // marked courses, so true leaves them as they were; in the other modes false unmarks the
        // course or leaves it unmarked. No clearing pass is needed.
        bool valeur = mode == ME_Retrait;
        if (CoursSatisfaitCriteres(cadre, d, cours)) {
          valeur = MarqueDuMode(mode);
          if (avecGrille) {
            TypeCours c;
            TCours::Lire(cadre.Base, cours, c);
            const bool grille = CoursSatisfaitGrille(d, TCours::GetPlaceDe(cadre.Base, c), c.Duree);
            // The grid has the last word: in a removal, a course that meets the criteria but not
            // the grid keeps its mark; in the other modes it ends unmarked.
            valeur = mode == ME_Retrait ? !grille : grille;
          }
        }
        marquer(cadre, cours, valeur);
      });
}

}  // namespace brevanor
