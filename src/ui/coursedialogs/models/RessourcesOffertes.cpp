/*
 * Decides which teachers, groups, classes, parts and rooms a selection list may offer to the
 * edited courses, and builds the list's rows from the answers. RemplirRessourcesDesCours creates
 * one TRessourcesOffertes per fill and passes it the resources one by one; depending on the
 * dialog's context, a resource is compared with the record's elements or tried on the courses,
 * week by week. Placed courses go to a constraint callback or to an occupancy grid, unplaced ones
 * to a count of their relations. The element marked as being replaced, held in Remplacee, alters
 * nearly all these tests, so LireRemplacee must run before them.
 */
#include "ui/coursedialogs/models/RessourcesOffertes.h"

#include <algorithm>
#include <set>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/establishment/MEFStat4GEP.h"
#include "model/people/Salles.h"
#include "model/reference/Sites.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SessionSelection.h"

namespace brevanor {

namespace {

constexpr std::uint8_t offreProfesseur = GenreMoteurProfesseur, offreGroupe = GenreMoteurGroupe,
                       offreClasse = GenreMoteurClasse, offrePartie = GenreMoteurPartie,
                       offreSalle = GenreMoteurSalle;

// In these two contexts a candidate is compared with the elements typed in the record, through
// RessourceCompatibleCreation, and not with the record's courses.
bool offreCreation(std::uint8_t contexte) {
  return contexte == ContexteFicheCreation || contexte == ContexteFicheCreationAutre;
}

// The family of a genre: teachers, the class genres, rooms.
int offreFamille(std::uint8_t genre) {
  // Anything that is neither a teacher nor a room falls into family 1, so subjects must be
  // filtered out beforehand, as offrePourChaqueElement does.
  return genre == offreProfesseur ? 0 : genre == offreSalle ? 2 : 1;
}

// The resource entries of the record (not the subjects, not the empty rows).
template <typename F>
void offrePourChaqueElement(const TypeFicheCours& fiche, F&& f) {
  // The callback cannot stop the walk. Callers that have their answer keep a flag and return at
  // once for the remaining elements.
  for (const TypeElementFicheCours& e : fiche.Elements)
    if (e.Numero != 0 && e.Liste != ListeFicheMatieres) f(GenreDeListeFicheCours(e.Liste), e);
}

std::vector<std::uint32_t> offreCours(const TypeFicheCours& fiche) {
  std::vector<std::uint32_t> r;
  // Element counts from 1, hence the inclusive upper bound.
  for (std::int32_t i = 1; i <= fiche.Cours.GetNombreElements(); ++i) r.push_back(fiche.Cours.Element(i));
  return r;
}

// The relations of a course as read (copied: a read may refill the source's storage).
std::vector<TRelationMoteur> offreRelations(ISourceCours& s, std::uint32_t cours) {
  const std::span<const std::uint32_t> relations = s.RelationsDuCours(cours);
  const std::vector<std::uint32_t> numeros(relations.begin(), relations.end());
  std::vector<TRelationMoteur> lues;
  for (const std::uint32_t r : numeros)
    if (TRelationMoteur rel; s.LireRelation(r, rel)) lues.push_back(rel);
  return lues;
}

// The room groups holding a room, the innermost first (a loop in the links ends the walk).
std::vector<std::uint32_t> offreGroupesEnglobants(ISourceCours& s, std::uint32_t salle) {
  std::vector<std::uint32_t> groupes;
  // With room 5 in group 8, itself in group 9, the result is {8, 9}: front is the direct group and
  // back the outermost one. The test against salle ends a loop that returns to the start; the
  // search in the list ends one that closes higher up.
  for (std::uint32_t g = s.GroupeDeSalle(salle); g != 0 && g != salle; g = s.GroupeDeSalle(g)) {
    if (std::find(groupes.begin(), groupes.end(), g) != groupes.end()) break;
    groupes.push_back(g);
  }
  return groupes;
}

// The place of a course on the grid: a child's counts from its father's.
std::uint32_t offrePlace(ISourceCours& s, const TCoursMoteur& c) {
  TCoursMoteur pere;
  // A child at 2 whose father stands at 10 is at 12 on the grid. If the father cannot be read, the
  // child's own place is returned unchanged.
  return c.Parente == ParenteFils && s.LireCours(c.CoursPere, pere) ? c.Place + pere.Place : c.Place;
}

}  // namespace

bool GroupesPartagentComposante(TContexteDialoguesCours& contexte, std::uint32_t a, std::uint32_t b) {
  ISourceCours& s = contexte.Source();
  const auto classeDe = [&s](const TGenreNumeroMoteur& m) {
    return m.Genre == offrePartie ? s.ClasseDePartie(m.Numero) : m.Numero;
  };
  // The components of a are copied because the loops below question the source again while walking
  // them.
  const std::span<const TGenreNumeroMoteur> ca = s.ComposantesGroupe(a);
  const std::vector<TGenreNumeroMoteur> copie(ca.begin(), ca.end());
  for (const TGenreNumeroMoteur& x : copie)
    for (const TGenreNumeroMoteur& y : s.ComposantesGroupe(b)) {
      if (x == y) return true;
      // A class meets its own parts.
      if ((x.Genre == offreClasse || y.Genre == offreClasse) && classeDe(x) == classeDe(y)) return true;
      // Two different parts of one class do not meet by that alone; they must be linked. Two
      // groups made of unlinked halves of a class therefore share nothing.
      if (x.Genre == offrePartie && y.Genre == offrePartie) {
        const std::span<const std::uint32_t> liees = s.PartiesLiees(x.Numero);
        if (std::find(liees.begin(), liees.end(), y.Numero) != liees.end()) return true;
      }
    }
  return false;
}

TRessourcesOffertes::TRessourcesOffertes(TContexteDialoguesCours& contexte, TEntreeOffre entree)
    : Dialogues(contexte), Entree(std::move(entree)) {
  // Entree has already been moved from the parameter, so the member is read here. Without a record
  // of its own, the entry works on the dialogs' current one.
  FicheLue = Entree.Fiche != nullptr ? Entree.Fiche : &Dialogues.FicheCours();
}

std::uint8_t TRessourcesOffertes::Contexte() const { return Dialogues.ContexteFicheCours; }

void TRessourcesOffertes::LireRemplacee() {
  // The replaced element comes from the dialogs' record even when Entree.Fiche supplies another.
  // The first marked element wins, and the reset first ensures that a replacement from an earlier
  // call does not survive when none is marked now.
  Remplacee = {};
  for (const TypeElementFicheCours& e : Dialogues.FicheCours().Elements)
    if (e.EstRemplacement && e.Numero != 0 && e.Liste != ListeFicheMatieres) {
      Remplacee = {GenreDeListeFicheCours(e.Liste), e.Numero};
      return;
    }
}

std::uint32_t TRessourcesOffertes::Simultane(std::uint8_t genre, std::uint32_t ressource) {
  // A count of 0 from the source is raised to 1, so callers can read 1 as a resource usable once
  // at a time and anything above as one with several simultaneous uses.
  return std::max<std::uint32_t>(1, Dialogues.Source().NombreSimultane(genre, ressource));
}

std::uint32_t TRessourcesOffertes::RelationsDansCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                                      TMotSemaines semaines) {
  // Counts relations, not weeks: a resource with one relation on weeks 1 to 10 and another on
  // weeks 11 to 20 gives 2 when asked over weeks 1 to 20.
  std::uint32_t n = 0;
  for (const TRelationMoteur& rel : offreRelations(Dialogues.Source(), cours))
    if (rel.Genre == genre && rel.Ressource == ressource && (rel.Domaine & semaines) != 0) ++n;
  return n;
}

TMotSemaines TRessourcesOffertes::SemainesDansCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                                    bool liees) {
  ISourceCours& s = Dialogues.Source();
  // With liees, the set is widened to what shares pupils with the resource: for a class, its parts
  // and groups; for a part, its class, the linked parts and the groups of both the part and the
  // class. Other genres look for themselves alone. The result is the union of the weeks of all
  // matching relations.
  std::set<std::pair<std::uint8_t, std::uint32_t>> ensemble{{genre, ressource}};
  if (liees && genre == offreClasse) {
    for (const std::uint32_t p : s.PartiesDeClasse(ressource)) ensemble.insert({offrePartie, p});
    for (const std::uint32_t g : s.GroupesDeComposante(offreClasse, ressource)) ensemble.insert({offreGroupe, g});
  } else if (liees && genre == offrePartie) {
    const std::uint32_t classe = s.ClasseDePartie(ressource);
    ensemble.insert({offreClasse, classe});
    for (const std::uint32_t p : s.PartiesLiees(ressource)) ensemble.insert({offrePartie, p});
    for (const std::uint32_t g : s.GroupesDeComposante(offrePartie, ressource)) ensemble.insert({offreGroupe, g});
    for (const std::uint32_t g : s.GroupesDeComposante(offreClasse, classe)) ensemble.insert({offreGroupe, g});
  }
  TMotSemaines w = 0;
  for (const TRelationMoteur& rel : offreRelations(s, cours))
    if (ensemble.contains({rel.Genre, rel.Ressource})) w |= rel.Domaine;
  return w & MotAnnee;
}

bool TRessourcesOffertes::CoursPlace(std::uint32_t cours) {
  TCoursMoteur c;
  // A course that cannot be read counts as not placed.
  return Dialogues.Source().LireCours(cours, c) && c.EstPlace();
}

TMotSemaines TRessourcesOffertes::SemainesDuCours(std::uint32_t cours, TMotSemaines semaines) {
  // A substitution course's own weeks, else its potential weeks, within its calendar.
  ISourceCours& s = Dialogues.Source();
  TCoursMoteur c;
  // An unreadable course yields no week at all, which TesterRessourcePourSelection takes as
  // nothing to offer.
  if (!s.LireCours(cours, c)) return 0;
  const TMotSemaines domaine = c.StatutCours == StatutRemplacement ? c.DomaineCours : c.DomainePotentiel;
  return s.SemainesDansCalendrier(cours, semaines & domaine) & MotAnnee;
}

TMotSemaines TRessourcesOffertes::SemainesCalendrier(std::uint8_t genre, std::uint32_t ressource) {
  if (Dialogues.Base == nullptr) return MotAnnee;
  const TMotSemaines w = MotDe(SemainesModifiablesDeRessource(Dialogues.Base, genre, ressource,
                                                             TypeDomaineHebdomadaire::AnneeEntiere(), false));
  // An empty calendar answer is read as no restriction and becomes the whole year, as when there
  // is no base; the calendar alone thus cannot empty the weeks to test.
  return w != 0 ? w & MotAnnee : MotAnnee;
}

TMotSemaines TRessourcesOffertes::SemainesAnnee() {
  const TParametresEvaluation* p = Dialogues.Base != nullptr ? ParametresEvaluation(Dialogues.Base) : nullptr;
  return p != nullptr ? MotDe(p->SemainesAnnee) & MotAnnee : MotAnnee;
}

bool TRessourcesOffertes::AppliquerExtraits(std::uint8_t genre, std::uint32_t ressource, bool offerte) {
  if (!offerte) return false;
  // Noted before the extraction filter so that the fill can tell that a free resource exists even
  // when the filter then hides it.
  RessourceLibreTrouvee = true;
  if (!Entree.UniquementExtraits) return true;
  // Teachers with several simultaneous uses can pass the filter without being extracted. When no
  // Extrait function is supplied, the filter lets everything through.
  if (Entree.SimultanesMalgreExtraits && genre == offreProfesseur && Simultane(genre, ressource) > 1) return true;
  if (Entree.Extrait) return Entree.Extrait(genre, ressource);
  return true;
}

bool TRessourcesOffertes::TesterRessourcePourSelection(std::uint8_t genre, std::uint32_t ressource,
                                                       std::uint64_t& enfreintes) {
  // Both outputs are reset for each resource. Three routes follow: the group's courses, the edited
  // courses in the normal context, and the record alone in the creation and extraction contexts.
  RessourceLibreTrouvee = false;
  enfreintes = 0;
  if (genre == offreProfesseur && ressource == 0 && !Entree.AvecRepartitionServices) return false;
  LireRemplacee();
  if (Entree.Genre == SelectionClassesDuGroupe) {
    // Nothing is replaced when components are chosen for a group, so the element just read is
    // dropped before the count.
    Remplacee = {};
    std::uint64_t u = 0;
    const std::uint32_t n = CompterCoursPossibles(genre, ressource, Entree.CoursDuGroupe, u, MotAnnee);
    enfreintes = u;
    // The group needs the resource in all its courses: with 4 courses, 3 acceptances are not
    // enough. With no course, 0 equals 0 and the resource is offered. The extraction filter does
    // not apply on this route.
    const bool offerte = (u & ~Entree.ContraintesAdmises) == 0 && n == Entree.CoursDuGroupe.size();
    if (offerte) RessourceLibreTrouvee = true;
    return offerte;
  }
  const std::uint8_t contexte = Contexte();
  if (contexte == ContexteFicheNormal) {
    TMotSemaines w = 0;
    if (!SemainesATester(genre, ressource, w) || w == 0) return false;
    std::vector<std::uint32_t> cours;
    // In a replacement, courses where the replaced resource is absent during the tested weeks are
    // left out, so they count neither for nor against the candidate.
    for (const std::uint32_t c : offreCours(Fiche()))
      if (!Remplacee.Existe() || (SemainesDansCours(c, Remplacee.Genre, Remplacee.Numero, false) & w) != 0)
        cours.push_back(c);
    std::uint64_t u = 0;
    const std::uint32_t n = CompterCoursPossibles(genre, ressource, cours, u, w);
    bool offerte = true;
    // u gathers the constraints broken in the courses that accepted the resource. With u = 0101
    // and 0001 admitted, 0100 remains and the resource is refused, even if a single course out of
    // several raised that bit. Kinds outside the range skip this filter.
    if (Entree.Genre >= SelectionProfesseurs && Entree.Genre <= SelectionClassesDuGroupe)
      offerte = (u & ~Entree.ContraintesAdmises) == 0;
    // With 3 courses and 2 acceptances the resource is offered, unless LibrePourTous asks for all
    // 3. The n != 0 part keeps an empty list of courses from passing as 0 out of 0.
    offerte = offerte && (Entree.LibrePourTous ? n == cours.size() && n != 0 : n != 0);
    ListeVide = n == 0;
    enfreintes = u;
    return AppliquerExtraits(genre, ressource, offerte);
  }
  // A context that is neither creation nor extraction accepts the resource here, leaving the
  // extraction filter as the last test.
  bool offerte = true;
  if (offreCreation(contexte)) {
    offerte = RessourceCompatibleCreation(genre, ressource);
  } else if (contexte == ContexteFicheExtraction) {
    offerte = RessourceAbsenteExtraction(genre, ressource);
  }
  ListeVide = false;
  return AppliquerExtraits(genre, ressource, offerte);
}

bool TRessourcesOffertes::SemainesATester(std::uint8_t genre, std::uint32_t ressource, TMotSemaines& semaines) {
  // Returns false when the candidate clashes with the record, and gives the weeks to try in
  // semaines. The replaced resource and the record's elements are examined here for a single
  // course; with several, each course narrows its own weeks in CompterCoursPossibles.
  LireRemplacee();
  const std::vector<std::uint32_t> cours = offreCours(Fiche());
  const bool unSeul = cours.size() == 1;
  if (genre == offreGroupe || genre == offreClasse || genre == offrePartie) {
    // Groups, classes and parts start from their own calendar. Teachers and rooms start from the
    // weeks of the course, or from the whole year when several courses are edited.
    semaines = SemainesCalendrier(genre, ressource);
  } else {
    semaines = unSeul ? SemainesDuCours(cours[0], MotAnnee) & MotAnnee : MotAnnee;
  }
  bool libre = true;
  if (unSeul) {
    const std::uint32_t c = cours[0];
    if (Remplacee.Existe() && Simultane(Remplacee.Genre, Remplacee.Numero) == 1) {
      const TMotSemaines r = SemainesDansCours(c, Remplacee.Genre, Remplacee.Numero, false);
      if (r != 0) {
        // Weeks strictly inside the replaced resource's cannot take its place; otherwise the
        // candidate takes over their common weeks.
        const bool strictementDedans = (semaines & ~r) == 0 && semaines != r;
        // With the replaced resource on weeks 0110, a candidate limited to 0010 gets 0, one on
        // 0110 keeps it, and one on 0111 is brought down to 0110.
        semaines = strictementDedans ? 0 : semaines & r;
      }
    }
    if (semaines != 0) {
      TCoursMoteur lu;
      Dialogues.Source().LireCours(c, lu);
      offrePourChaqueElement(Fiche(), [&](std::uint8_t ge, const TypeElementFicheCours& e) {
        // Elements compete within their family: a room in the record does not stand in the way of
        // a teacher.
        if (!libre || offreFamille(ge) != offreFamille(genre)) return;
        if (ge == genre && e.Numero == ressource) {
          const std::uint32_t s = Simultane(genre, ressource);
          if (s > 1) {
            // A resource with several uses is refused once the record holds them all: with 3
            // possible, a Nombre of 2 still leaves it selectable.
            if (e.Nombre >= s) libre = false;
            return;
          }
          // A resource already in the course can still be added on the weeks it lacks. With 1111
          // to test and potential weeks 1111, holding 0011 leaves 1100; holding 1111 leaves
          // nothing to add and the resource is refused.
          const TMotSemaines propres = SemainesDansCours(c, genre, ressource, false) & semaines;
          const TMotSemaines potentielles = lu.DomainePotentiel & semaines;
          if (potentielles != 0 && (propres & potentielles) == potentielles) libre = false;
          semaines &= ~propres;
          return;
        }
        if (ConflitElement(genre, ressource, ge, e.Numero)) libre = false;
      });
    }
  }
  // A full mask is passed on as it stands, while narrowed weeks are also cut to those of the
  // school year.
  if ((semaines & MotAnnee) != MotAnnee) semaines &= SemainesAnnee();
  return libre;
}

bool TRessourcesOffertes::ConflitElement(std::uint8_t genre, std::uint32_t ressource, std::uint8_t ge,
                                         std::uint32_t element) {
  // Tells whether the candidate and an element of the record involve the same pupils. Teachers and
  // rooms give false, because their callers compare numbers of uses instead.
  ISourceCours& s = Dialogues.Source();
  const auto composante = [&s](std::uint32_t groupe, std::uint8_t g, std::uint32_t n) {
    for (const TGenreNumeroMoteur& m : s.ComposantesGroupe(groupe))
      if (m.Genre == g && m.Numero == n) return true;
    return false;
  };
  // A component of the group bound to the class or part (a part of the class, the class of a
  // part, a part linked to it).
  const auto lieeAuGroupe = [&](std::uint32_t groupe, std::uint8_t g, std::uint32_t n) {
    const std::uint32_t classe = g == offrePartie ? s.ClasseDePartie(n) : n;
    for (const TGenreNumeroMoteur& m : s.ComposantesGroupe(groupe)) {
      const std::uint32_t classeM = m.Genre == offrePartie ? s.ClasseDePartie(m.Numero) : m.Numero;
      // Components of another class cannot clash. Within the same class, a whole class on either
      // side is enough, while two parts must be equal or linked.
      if (classeM != classe) continue;
      if (g == offreClasse || m.Genre == offreClasse) return true;
      if (m.Numero == n) return true;
      const std::span<const std::uint32_t> liees = s.PartiesLiees(m.Numero);
      if (std::find(liees.begin(), liees.end(), n) != liees.end()) return true;
    }
    return false;
  };
  // A part about to be replaced frees its place, so it does not block its own class or a part
  // linked to it.
  const bool partieRemplacee = Remplacee.Genre == offrePartie && Remplacee.Numero == element;
  switch (offreFamille(genre)) {
    case 1:
      if (genre == offreGroupe) {
        if (ge == offreGroupe) return element == ressource || GroupesPartagentComposante(Dialogues, ressource, element);
        // A class or part that is a component of the group, or bound to one, stands in it.
        return composante(ressource, ge, element) || lieeAuGroupe(ressource, ge, element);
      }
      if (genre == offreClasse) {
        if (ge == offreGroupe)
          return composante(element, offreClasse, ressource) || lieeAuGroupe(element, offreClasse, ressource);
        if (ge == offreClasse) return element == ressource;
        return ge == offrePartie && !partieRemplacee && s.ClasseDePartie(element) == ressource;
      }
      if (ge == offreGroupe)
        return composante(element, offrePartie, ressource) || lieeAuGroupe(element, offrePartie, ressource);
      if (ge == offreClasse) return s.ClasseDePartie(ressource) == element;
      if (ge == offrePartie && !partieRemplacee) {
        if (element == ressource) return true;
        const std::span<const std::uint32_t> liees = s.PartiesLiees(ressource);
        return std::find(liees.begin(), liees.end(), element) != liees.end();
      }
      // Reached for the part being replaced, which therefore blocks no candidate part.
      return false;
    default:
      return false;
  }
}

bool TRessourcesOffertes::RessourceCompatibleCreation(std::uint8_t genre, std::uint32_t ressource) {
  bool compatible = true;
  offrePourChaqueElement(Fiche(), [&](std::uint8_t ge, const TypeElementFicheCours& e) {
    if (!compatible || offreFamille(ge) != offreFamille(genre)) return;
    if (genre == offreProfesseur || genre == offreSalle) {
      // Each element's Nombre is compared with the simultaneous uses: a room usable 3 times stays
      // compatible at 2 and is refused at 3. With a single use, one presence is enough to refuse.
      if (ge == genre && e.Numero == ressource && e.Nombre >= Simultane(genre, ressource)) compatible = false;
      return;
    }
    if (ConflitElement(genre, ressource, ge, e.Numero)) compatible = false;
  });
  return compatible;
}

bool TRessourcesOffertes::RessourceAbsenteExtraction(std::uint8_t genre, std::uint32_t ressource) {
  // Only the resource itself is searched for: a class stays available when one of its parts is
  // already in the extraction record.
  return ChercherRessourceFicheCours(genre, ressource, Fiche()) == nullptr;
}

std::uint32_t TRessourcesOffertes::CompterCoursPossibles(std::uint8_t genre, std::uint32_t ressource,
                                                         std::span<const std::uint32_t> cours,
                                                         std::uint64_t& enfreintes, TMotSemaines semaines) {
  ISourceCours& s = Dialogues.Source();
  enfreintes = 0;
  std::uint32_t n = 0;
  const bool classes = genre == offreGroupe || genre == offreClasse || genre == offrePartie;
  for (const std::uint32_t c : cours) {
    TCoursMoteur lu;
    // An unreadable course is skipped and not counted, so the total falls short of the number of
    // courses and a demand for all of them fails.
    if (!s.LireCours(c, lu)) continue;
    TMotSemaines w = classes ? SemainesCalendrier(genre, ressource) & semaines : SemainesDuCours(c, semaines);
    if (Remplacee.Existe() && Simultane(Remplacee.Genre, Remplacee.Numero) == 1) {
      const TMotSemaines r = SemainesDansCours(c, Remplacee.Genre, Remplacee.Numero, false);
      // When the replaced resource is absent from this course, r is 0 and the weeks stay as they
      // are; intersecting anyway would leave none to test.
      if (r != 0) w &= r;
    }
    // A placed course is tried just on the weeks where it takes place.
    if (lu.EstPlace()) w &= lu.DomaineCours;
    // The constraint callback serves the group's kind, a single course, and rooms that have
    // several uses or belong to a room group. Other tests on several courses use the occupancy
    // grid. The size is that of the list received, so a replacement touching one course out of
    // three gets the callback.
    const bool avecJeu = Entree.Genre == SelectionClassesDuGroupe || cours.size() == 1 ||
                         (genre == offreSalle && (Simultane(genre, ressource) > 1 || s.GroupeDeSalle(ressource) != 0));
    std::uint64_t e = 0;
    if (!RessourceRefuseePourCours(c, genre, ressource, w, e, avecJeu)) {
      ++n;
      // Constraints are gathered from accepting courses alone; those behind a refusal are left
      // out.
      enfreintes |= e;
    }
  }
  return n;
}

bool TRessourcesOffertes::RessourceRefuseePourCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                                    TMotSemaines semaines, std::uint64_t& enfreintes, bool avecJeu) {
  ISourceCours& s = Dialogues.Source();
  enfreintes = 0;
  TCoursMoteur c;
  // True means refused. A course that is not a teaching course refuses nothing here, and so counts
  // as accepting the resource.
  if (!s.LireCours(cours, c) || c.StatutCours != StatutEnseignement) return false;
  const std::uint32_t simultane = Simultane(genre, ressource);
  // A teacher with several simultaneous uses is accepted in simple courses and refused in father
  // and child courses.
  if (genre == offreProfesseur && simultane > 1 && c.Parente != ParenteSimple) return true;
  // Another group of the course meeting the candidate group.
  const auto groupeEnConflit = [&](TMotSemaines w) {
    if (genre != offreGroupe) return false;
    for (const TRelationMoteur& rel : offreRelations(s, cours))
      if (rel.Genre == offreGroupe && rel.Ressource != ressource && (rel.Domaine & w) != 0 &&
          GroupesPartagentComposante(Dialogues, ressource, rel.Ressource))
        return true;
    return false;
  };
  if (c.EstPlace()) {
    // On a placed course, groups with common pupils are looked for over the whole year and not
    // just the tested weeks, before the callback or the grid has its say.
    if (groupeEnConflit(MotAnnee)) return true;
    if (avecJeu && Entree.JeuDeContraintes)
      return Entree.JeuDeContraintes(cours, {genre, ressource}, Remplacee, semaines, enfreintes);
    return RessourceOccupeeSurPlaceCours(cours, genre, ressource, semaines);
  }
  if (simultane > 1) {
    std::uint32_t n = RelationsDansCours(cours, genre, ressource, semaines);
    if (genre == offreSalle && Remplacee.Genre == offreSalle &&
        (Remplacee.Numero == ressource || s.GroupeDeSalle(ressource) == Remplacee.Numero))
      ++n;
    if (n >= simultane) return true;
  } else {
    // For an unplaced course there is no place to compare, so presence in the course during the
    // weeks is what refuses: the resource itself, then, for a group, its components and the groups
    // that share pupils with it.
    if (RelationsDansCours(cours, genre, ressource, semaines) != 0) return true;
    if (genre == offreGroupe) {
      const std::span<const TGenreNumeroMoteur> composantes = s.ComposantesGroupe(ressource);
      for (const TGenreNumeroMoteur& m : std::vector<TGenreNumeroMoteur>(composantes.begin(), composantes.end()))
        if (RelationsDansCours(cours, m.Genre, m.Numero, semaines) != 0) return true;
      if (groupeEnConflit(semaines)) return true;
    }
    if (genre == offreClasse || genre == offrePartie) {
      // Looks at the year's weeks where the class or part is not yet in the course. With a year of
      // 1111, a class on 0011 and one of its parts on 0100, the remainder is 1100 and the part
      // meets it: refused. A part on 0001 would not matter.
      const TMotSemaines reste = SemainesAnnee() & ~SemainesDansCours(cours, genre, ressource, false);
      if ((SemainesDansCours(cours, genre, ressource, true) & reste) != 0) return true;
    }
  }
  if (genre == offreSalle) {
    const TMotSemaines propres = SemainesDansCours(cours, genre, ressource, false);
    // A free room is still refused when a group around it is used up. Uses of the group's rooms
    // and of the group itself are added: with 3 possible, two rooms plus the group once make 3,
    // and the room is refused. Weeks the candidate already holds are left out.
    for (const std::uint32_t g : offreGroupesEnglobants(s, ressource)) {
      std::uint32_t n = 0;
      const std::span<const std::uint32_t> salles = s.SallesDuGroupe(g);
      for (const std::uint32_t salle : std::vector<std::uint32_t>(salles.begin(), salles.end()))
        n += RelationsDansCours(cours, offreSalle, salle, semaines & ~propres);
      n += RelationsDansCours(cours, offreSalle, g, semaines & ~propres);
      std::uint32_t occurrences = Simultane(offreSalle, g);
      // A replaced room directly in this group gives its use back: the limit of 3 becomes 4 and
      // the same total of 3 passes.
      if (Remplacee.Genre == offreSalle && Remplacee.Existe() && s.GroupeDeSalle(Remplacee.Numero) == g) ++occurrences;
      if (n >= occurrences) return true;
    }
  }
  return false;
}

bool TRessourcesOffertes::OccupeALaPlace(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                         TMotSemaines semaines) {
  ISourceCours& s = Dialogues.Source();
  TCoursMoteur c;
  // Without a base there is no grid to build, and the place is reported as not occupied.
  if (!s.LireCours(cours, c) || Dialogues.Base == nullptr) return false;
  const std::uint32_t place = offrePlace(s, c);
  const std::uint32_t simultane = Simultane(genre, ressource);
  if (genre == offreSalle && simultane > 1 && RelationsDansCours(cours, genre, ressource, semaines) >= simultane)
    return true;
  // The weeks of the course's alternation.
  const TGrilleSemaine g = GrilleDeBase(Dialogues.Base);
  // A course held every other week is tested on the weeks of its own alternation, so a use in the
  // opposite weeks does not block it.
  if (c.Periode == PeriodeSemaineA) semaines &= MotDe(DomaineFrequence(g, 1));
  if (c.Periode == PeriodeSemaineB) semaines &= MotDe(DomaineFrequence(g, 2));
  const std::uint32_t n = g.NombreJours * g.PasParJour;
  TZoKAnnuelRessource annuel(s, false, n, dynamic_cast<ISourceDisponibilites*>(&s));
  // For a resource with several uses, the cells must hold a number of uses, as they are compared
  // with simultane below.
  if (simultane > 1) annuel.CompterToujours(true);
  annuel.Remplir(genre, ressource, genre != offreSalle, semaines, 0, false);
  bool occupe = false;
  PourChaqueSemaine(semaines, [&](std::int32_t semaine) {
    // A course at place 12 lasting 2 is checked on cells 12 and 13 of each week; a duration of 0
    // still checks one cell. Once occupied, the remaining weeks end their loop at once.
    for (std::uint32_t k = 0; k < std::max<std::uint32_t>(c.Duree, 1) && !occupe; ++k) {
      const std::uint32_t cellule = annuel.LireCase(semaine, place + k);
      const std::uint32_t valeur = cellule & MasqueValeurCase;
      // An unavailability flag blocks the cell whatever its count. Otherwise one use blocks a
      // single-use resource, and a resource with 3 uses is blocked from 3 on.
      if ((cellule & (CaseDispoGenre1 | CaseDispoGenre2)) != 0) occupe = true;
      else if (simultane > 1 ? valeur >= simultane : valeur != 0) occupe = true;
    }
  });
  return occupe;
}

bool TRessourcesOffertes::RessourceOccupeeSurPlaceCours(std::uint32_t cours, std::uint8_t genre,
                                                        std::uint32_t ressource, TMotSemaines semaines) {
  ISourceCours& s = Dialogues.Source();
  TCoursMoteur c;
  if (!s.LireCours(cours, c)) return false;
  if (c.Parente == ParentePere) {
    const std::span<const std::uint32_t> f = s.CoursFils(cours);
    const std::vector<std::uint32_t> fils(f.begin(), f.end());
    // In a replacement, the father is free as soon as one child holding the replaced resource is
    // free for the candidate; if no child holds it, the answer is occupied. In a plain addition,
    // one occupied child is enough to refuse.
    if (Remplacee.Existe()) {
      if (Remplacee.Genre == genre && Remplacee.Numero == ressource) return false;
      for (const std::uint32_t x : fils)
        if (RelationsDansCours(x, Remplacee.Genre, Remplacee.Numero, MotAnnee) != 0 &&
            !OccupeALaPlace(x, genre, ressource, semaines))
          return false;
      return true;
    }
    for (const std::uint32_t x : fils)
      if (OccupeALaPlace(x, genre, ressource, semaines)) return true;
    return false;
  }
  return OccupeALaPlace(cours, genre, ressource, semaines);
}

std::int32_t TRessourcesOffertes::CapaciteRestanteSalle(std::uint32_t salle, const TypeFicheCours& fiche,
                                                       std::uint32_t salleRemplacee) {
  ISourceCours& s = Dialogues.Source();
  // The room r is, or lies in, room (group) g.
  const auto dans = [&s](std::uint32_t r, std::uint32_t g) {
    const std::vector<std::uint32_t> englobants = offreGroupesEnglobants(s, r);
    return r == g || std::find(englobants.begin(), englobants.end(), g) != englobants.end();
  };
  const std::vector<std::uint32_t> englobants = offreGroupesEnglobants(s, salle);
  const std::uint32_t groupe = englobants.empty() ? 0 : englobants.front();
  const std::uint32_t racineSalle = englobants.empty() ? salle : englobants.back();
  // Uses left on the room or room group after those of the record. For a group with 4 uses, two of
  // its rooms and the group itself entered once each leave 1, or 2 when one of them is being
  // replaced. The result can be negative; PlacesLibres brings it back to 0.
  std::int32_t n = static_cast<std::int32_t>(Simultane(offreSalle, salle));
  for (const TypeElementFicheCours& e : fiche.Elements) {
    // Every use counts, the replaced room's too: its one use given back below.
    if (e.Liste != ListeFicheSalles || e.Numero == 0) continue;
    // One condition joined by or, so an element that is both in the direct group and under the
    // outermost one is subtracted once.
    if (e.Numero == salle || (groupe != 0 && dans(e.Numero, groupe)) || dans(e.Numero, racineSalle))
      n -= static_cast<std::int32_t>(e.Nombre);
  }
  if (salleRemplacee != 0 && dans(salleRemplacee, salle)) ++n;
  return n;
}

std::uint32_t TRessourcesOffertes::PlacesLibres(std::uint32_t salle) {
  ISourceCours& s = Dialogues.Source();
  LireRemplacee();
  const std::uint32_t remplacee = Remplacee.Genre == offreSalle ? Remplacee.Numero : 0;
  if (Contexte() == ContexteFicheNormal) {
    const std::uint32_t simultane = Simultane(offreSalle, salle);
    // A single-use room gives 1 without a search; whether it is free is decided by
    // TesterRessourcePourSelection.
    if (simultane == 1) return 1;
    std::int32_t meilleur = 0;
    for (const std::uint32_t c : offreCours(Fiche())) {
      TCoursMoteur lu;
      if (!s.LireCours(c, lu)) continue;
      std::int32_t v = 0;
      if (!lu.EstPlace()) {
        v = static_cast<std::int32_t>(simultane) -
            static_cast<std::int32_t>(RelationsDansCours(c, offreSalle, salle, MotAnnee));
      } else {
        // The courses the room holds at the course's place on all weeks, the course itself
        // counted when it holds the room.
        const std::uint32_t place = offrePlace(s, lu);
        const TGrilleSemaine g = GrilleDeBase(Dialogues.Base);
        TZoKAnnuelRessource annuel(s, false, g.NombreJours * g.PasParJour);
        annuel.CompterToujours(true);
        annuel.Remplir(offreSalle, salle, false, MotAnnee, 0, false);
        // The busiest cell over all the course's weeks sets the figure: with 4 uses and counts of
        // 1, 3 and 2, the peak is 3 and 1 use is left, or 2 when the replaced room is this one or
        // its direct group.
        std::uint32_t pic = 0;
        PourChaqueSemaine(lu.DomaineCours & MotAnnee, [&](std::int32_t semaine) {
          for (std::uint32_t k = 0; k < std::max<std::uint32_t>(lu.Duree, 1); ++k)
            pic = std::max(pic, annuel.ValeurCase(semaine, place + k));
        });
        v = static_cast<std::int32_t>(simultane) - static_cast<std::int32_t>(pic);
        if (remplacee != 0 && (remplacee == salle || s.GroupeDeSalle(salle) == remplacee)) ++v;
      }
      // With several courses, the most favourable one gives the figure. Starting from 0 keeps the
      // final conversion to unsigned from receiving a negative value.
      meilleur = std::max(meilleur, v);
    }
    return static_cast<std::uint32_t>(meilleur);
  }
  if (offreCreation(Contexte())) {
    // A room cannot offer more than the groups around it: 2 uses left on the room and 1 on its
    // group give 1.
    std::int32_t n = CapaciteRestanteSalle(salle, Fiche(), remplacee);
    for (const std::uint32_t g : offreGroupesEnglobants(s, salle))
      n = std::min(n, CapaciteRestanteSalle(g, Fiche(), remplacee));
    return static_cast<std::uint32_t>(std::max(n, 0));
  }
  return 1;
}

std::uint32_t TRessourcesOffertes::EffectifAPlacer() {
  TNetBase* base = Dialogues.Base;
  if (Contexte() == ContexteFicheExtraction || base == nullptr) return 0;
  LireRemplacee();
  const std::uint32_t remplacee = Remplacee.Genre == offreSalle ? Remplacee.Numero : 0;
  const auto capacite = [base](std::uint32_t salle) {
    const std::uint32_t v = TAccesSalles::GetCapacite(base, salle);
    // A capacity of 0 means unlimited. The 64-bit type leaves room to subtract several such
    // capacities before the final clamp to 0.
    return v == 0 ? std::int64_t{CapaciteIllimitee} : std::int64_t{v};
  };
  std::int64_t effectif = 0;
  if (offreCreation(Contexte())) {
    // Pupils still to seat: 60 pupils with a room of 35 already in the record leave 25. The
    // replaced room is not subtracted, since its seats are going away.
    offrePourChaqueElement(Fiche(), [&](std::uint8_t g, const TypeElementFicheCours& e) {
      if (g == offreGroupe || g == offreClasse || g == offrePartie)
        effectif += EffectifRessourceNumero(base, g, e.Numero);
      if (g == offreSalle && e.Numero != remplacee) effectif -= capacite(e.Numero);
    });
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(effectif, 0, CapaciteIllimitee));
  }
  ISourceCours& s = Dialogues.Source();
  for (const std::uint32_t c : offreCours(Fiche())) {
    // In a replacement, courses that do not hold the replaced resource have no say in the
    // headcount.
    if (Remplacee.Existe() && RelationsDansCours(c, Remplacee.Genre, Remplacee.Numero, MotAnnee) == 0) continue;
    std::int64_t v = 0;
    std::set<std::pair<std::uint8_t, std::uint32_t>> vus;
    for (const TRelationMoteur& rel : offreRelations(s, c)) {
      // A resource with several relations in the course, for instance on different weeks, is
      // counted once.
      if (!vus.insert({rel.Genre, rel.Ressource}).second) continue;
      if (rel.Genre == offreClasse || rel.Genre == offrePartie)
        v += EffectifRessourceNumero(base, rel.Genre, rel.Ressource);
      if (rel.Genre == offreSalle && rel.Ressource != remplacee) v -= capacite(rel.Ressource);
    }
    // The largest need among the courses is kept, so a room judged big enough suits each of them.
    effectif = std::max(effectif, v);
  }
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(effectif, 0, CapaciteIllimitee));
}

std::uint8_t ConformiteMEFClasse(TContexteDialoguesCours& contexte, std::uint32_t classe,
                                 std::span<const std::uint32_t> mefs, bool mefAdministration,
                                 const std::function<bool(std::uint32_t, std::uint32_t)>& classeAMEF) {
  // Returns 0 when there is nothing to judge, 1 when the class matches at least one of the MEF, 2
  // when it matches none. In administration mode, a class without an administration division is
  // also left unjudged.
  if (mefs.empty()) return 0;
  if (mefAdministration) {
    TypeClasse article;
    if (contexte.Base == nullptr || !TAccesClasses::LireArticle(contexte.Base, classe, article) ||
        article.DivisionGEP == 0)
      return 0;
    for (const std::uint32_t m : mefs)
      if (ChercherRelationDivisionMEFGEP(contexte.Base, article.DivisionGEP, m)) return 1;
    return 2;
  }
  for (const std::uint32_t m : mefs)
    if (classeAMEF && classeAMEF(classe, m)) return 1;
  return 2;
}

namespace {

// The calendar compatibility of a group, class or part with the edited courses (by calendar
// rank; 0: none).
bool offreCalendrierCompatible(TContexteDialoguesCours& contexte, ISourceSelection& source, std::uint8_t genre,
                               std::uint32_t ressource, const std::vector<std::uint32_t>& cours) {
  if (genre != offreGroupe && genre != offreClasse && genre != offrePartie) return true;
  if (contexte.ContexteFicheCours == ContexteFicheExtraction || contexte.Base == nullptr) return true;
  const std::uint32_t rang = source.RangCalendrier(genre, ressource);
  const auto accorde = [&](std::uint32_t c) {
    const std::int32_t rc = TCours::RangCalendrier(contexte.Base, c);
    // Rank 0 on the resource, or a rank of 0 or less on the course, means no calendar and agrees
    // with everything.
    return rang == 0 || rc <= 0 || static_cast<std::uint32_t>(rc) == rang;
  };
  if (cours.size() == 1) return accorde(cours[0]);
  if (cours.empty() || source.NombreCalendriers() < 2) return true;
  const std::int32_t premier = TCours::RangCalendrier(contexte.Base, cours[0]);
  bool communs = true;
  for (const std::uint32_t c : cours) communs = communs && TCours::RangCalendrier(contexte.Base, c) == premier;
  // Courses on different calendars give no common rank to hold the resource to, so it is accepted.
  // When they share one, the test below gives the same answer for each.
  if (!communs) return true;
  return std::any_of(cours.begin(), cours.end(), accorde);
}

}  // namespace

void RemplirRessourcesDesCours(TListeSelection& liste, ISourceSelection& source, const TContexteSelection& c,
                               TSessionSelection& session, TContexteDialoguesCours& contexte,
                               const TJeuContraintesOffre& jeu) {
  const std::uint8_t genre = GenreRessourceDeSelection(c.Genre);
  TEntreeOffre e;
  e.Genre = c.Genre;
  // In a creation context the session's own record is used if there is one; a null pointer makes
  // the constructor fall back on the dialogs' record.
  e.Fiche = offreCreation(contexte.ContexteFicheCours) && session.FicheCreation != nullptr ? session.FicheCreation
                                                                                              : nullptr;
  if (c.Genre >= SelectionProfesseurs && c.Genre <= SelectionClassesDuGroupe)
    e.ContraintesAdmises = session.Etat.ContraintesAdmisesDe(c.Genre);
  e.LibrePourTous = session.Etat.OptionsDe(c.Genre)[OptionLibrePourTous] != 0;
  e.UniquementExtraits = c.UniquementExtraits;
  e.SimultanesMalgreExtraits = c.SimultanesMalgreExtraits;
  e.JeuDeContraintes = jeu;
  e.Extrait = [&source](std::uint8_t g, std::uint32_t r) { return source.Extrait(g, r); };
  TRessourcesOffertes offre(contexte, std::move(e));
  const std::vector<std::uint32_t> cours = offreCours(offre.Fiche());
  // Computed once before the loop, because the headcount depends on the record and not on the
  // candidate room.
  const std::uint32_t effectif = genre == offreSalle ? offre.EffectifAPlacer() : 0;
  // The sites of the record's rooms (course creation, when the base manages sites).
  std::set<std::uint32_t> sites;
  TNetBase* base = contexte.Base;
  if (genre == offreSalle && base != nullptr && TSite::Nombre(base) > 0 && offreCreation(contexte.ContexteFicheCours))
    for (const TypeElementFicheCours& x : offre.Fiche().Elements)
      if (x.Liste == ListeFicheSalles && x.Numero != 0) sites.insert(TAccesSalles::GetSite(base, x.Numero));
  const std::uint32_t vide = source.Vide(genre);
  bool trouvee = false;
  session.Etat.TousCompatibles = true;
  // The empty element gets its row first and without a test; the loop then skips it so that it
  // does not appear twice.
  if (c.AvecVide) {
    TypeLigneSelection l;
    l.Liste = l.Disponible = l.Selectionnable = l.CalendrierCompatible = 1;
    l.Poids = l.PlacesLibres = 1;
    l.Genre = genre;
    l.Numero = vide;
    liste.Inserer(l);
  }
  for (const std::uint32_t r : source.Elements(genre)) {
    if (r == vide) continue;
    // A group without components brings no pupils and is not listed.
    if (genre == offreGroupe && contexte.Source().ComposantesGroupe(r).empty()) continue;
    std::uint64_t enfreintes = 0;
    const bool libre = offre.TesterRessourcePourSelection(genre, r, enfreintes);
    // Read after each test, since the next one resets it, and before the row can be dropped, so
    // that free resources hidden by the extraction filter still count.
    trouvee = trouvee || offre.RessourceLibreTrouvee;
    if (!libre) continue;
    if (!offreCalendrierCompatible(contexte, source, genre, r, cours)) continue;
    TypeLigneSelection l;
    l.Genre = genre;
    l.Numero = r;
    l.RangCalendrier = source.RangCalendrier(genre, r);
    l.EstClasse = genre == offreClasse ? 1 : 0;
    l.Disponible = l.Selectionnable = l.CalendrierCompatible = 1;
    l.Liste = genre == offrePartie ? 0 : 1;
    l.ContraintesEnfreintes = enfreintes;
    l.Poids = 1;
    l.PlacesLibres = 1;
    const std::uint32_t simultane = source.Simultane(genre, r);
    // The factor 100 leaves gaps between name ranks: rank 1 gives 100 and rank 2 gives 200, so the
    // 150 shared by teachers with several uses falls between the two.
    l.Cle1 = genre == offreProfesseur && simultane > 1 ? 150
                                                       : 100 * static_cast<std::int32_t>(source.RangNom(genre, r));
    if (genre == offreSalle) {
      l.PlacesLibres = offre.PlacesLibres(r);
      // A room that passed the test is still dropped when no use of it remains.
      if (l.PlacesLibres == 0) continue;
      if (contexte.ContexteFicheCours != ContexteFicheExtraction && base != nullptr) {
        const std::uint32_t capacite = TAccesSalles::GetCapacite(base, r);
        // With 25 pupils to seat, a room of 20 gets -1 and a room of 25 gets 1. A capacity of 0 is
        // unlimited and gets 1.
        l.ComparaisonEffectif = capacite != 0 && capacite < effectif ? -1 : 1;
      }
      if (!sites.empty()) {
        const std::uint32_t site = TAccesSalles::GetSite(base, r);
        // One differing site is enough: when the record's rooms already lie on two sites, each
        // candidate room is marked.
        if (std::any_of(sites.begin(), sites.end(), [site](std::uint32_t s) { return s != site; })) l.Marque = 255;
      }
    }
    if (genre == offrePartie) {
      // Parts go in with their class and partition and the sort ranks of both, while other genres
      // are inserted as plain rows.
      const std::uint32_t classe = source.ClasseDePartie(r), partition = source.PartitionDePartie(r);
      liste.InsererPartie(l, classe, partition, static_cast<std::int32_t>(source.RangNom(offreClasse, classe)),
                          static_cast<std::int32_t>(partition),
                          static_cast<std::int32_t>(source.RangNom(offrePartie, r)));
    } else {
      liste.Inserer(l);
    }
  }
  // Lets the dialog know that free resources exist even when the filters leave the list without a
  // row.
  session.Etat.RessourceLibreTrouvee = trouvee;
}

TJeuContraintesOffre JeuContraintesDeMoteur(TContexteEvaluation& moteur) {
  // The engine is captured by reference and must outlive the returned function. An empty remplacee
  // is passed on as it is when nothing is being replaced.
  return [&moteur](std::uint32_t cours, TRessourceOffre candidat, TRessourceOffre remplacee, TMotSemaines semaines,
                   std::uint64_t& enfreintes) {
    TypeDiagnostics causes;
    const bool refuse = moteur.JeuAnnuel().RemplacantRefuse(cours, candidat.Genre, candidat.Numero, remplacee.Genre,
                                                            remplacee.Numero, semaines, causes);
    // The bits are copied even on a refusal; CompterCoursPossibles keeps them only when the course
    // accepts.
    enfreintes = causes.Bits;
    return refuse;
  };
}

std::function<bool(std::uint8_t, std::uint32_t, std::uint64_t&)> DisponibiliteCoursDuGroupe(
    TSessionSelection& session, TContexteDialoguesCours& contexte, const TypeFicheCours& ficheDuGroupe) {
  // The session, the contexts and the group's record are held by reference and must outlive the
  // function. The entry is rebuilt at each call, so courses added to the record or constraints
  // newly admitted count from the next test on.
  return [&session, &contexte, &ficheDuGroupe](std::uint8_t genre, std::uint32_t ressource, std::uint64_t& enfreintes) {
    TEntreeOffre e;
    e.Genre = SelectionClassesDuGroupe;
    e.Fiche = &ficheDuGroupe;
    e.CoursDuGroupe = offreCours(ficheDuGroupe);
    e.ContraintesAdmises = session.Etat.ContraintesAdmisesDe(SelectionClassesDuGroupe);
    if (session.MoteurOffre != nullptr) e.JeuDeContraintes = JeuContraintesDeMoteur(*session.MoteurOffre);
    TRessourcesOffertes offre(contexte, std::move(e));
    return offre.TesterRessourcePourSelection(genre, ressource, enfreintes);
  };
}

void InstallerRessourcesOffertes(TSessionSelection& session, ISourceSelection& source,
                                 TContexteDialoguesCours& contexte, TContexteEvaluation* moteur) {
  TJeuContraintesOffre jeu;
  // Without an engine, jeu stays empty and placed courses are judged on the occupancy grid alone.
  // The hook keeps its own copy of jeu but refers to the session, source and dialogs, which must
  // live as long as the hook does.
  if (moteur != nullptr) jeu = JeuContraintesDeMoteur(*moteur);
  session.Remplisseurs.RessourcesDesCours = [&session, &source, &contexte, jeu](TListeSelection& liste,
                                                                                const TContexteSelection& c) {
    RemplirRessourcesDesCours(liste, source, c, session, contexte, jeu);
  };
}

}  // namespace brevanor
