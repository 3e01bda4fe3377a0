/*
 * Builds and updates the sheet of one or several courses: its entries for subjects and resources,
 * its totals and its week grids. The entries lie in one sequence sorted by list, with DebutListe
 * and TailleListe giving the start and size of each list, so additions and removals must keep the
 * three in step. Adding or removing a course changes the entries and totals first;
 * ActualiserSyntheseFicheCours then recomputes the grids from the courses left. With one course
 * the grids also take the occupation of its resources, while with several they take just the
 * merged marks of the courses.
 */
#include "ui/coursedialogs/models/FicheCours.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"

namespace brevanor {

namespace {

// A grid cell packs two things: a count in its low 24 bits and marks in the bits above.
constexpr std::uint32_t ficheMasqueCompte = 0x00FFFFFFu;
// The marks that survive when counts are cleared. Bits 27 and 28 are not among them, so clearing a
// cell drops those two along with its count.
constexpr std::uint32_t ficheMarquesPlaces = (1u << 24) | (1u << 25) | (1u << 26) | (1u << 29) | (1u << 30);
constexpr std::uint32_t ficheBit27 = 1u << 27;
constexpr std::uint32_t ficheBit28 = 1u << 28;
constexpr std::uint32_t ficheBit29 = 1u << 29;
constexpr std::uint32_t ficheBit30 = 1u << 30;
// Bits 24 to 30, the marks carried over when a cell is rewritten with a new count; bit 31 is not
// carried.
constexpr std::uint32_t ficheIndicateurs = 0x7F000000u;

// Size of one half of a week grid: days times steps per day, so 5 days of 10 steps give 50 cells.
// Without a base it is 0 and the grids are empty.
std::uint32_t fichePlacesSemaine(TContexteDialoguesCours& c) {
  if (!c.Base) return 0;
  const TGrilleSemaine g = GrilleDeBase(c.Base);
  return g.NombreJours * g.PasParJour;
}

// The context's own default wins when it is not zero; otherwise the default is one hour, expressed
// in the grid's steps.
std::uint32_t ficheDureeParDefaut(TContexteDialoguesCours& c) {
  if (c.DureeCoursParDefaut != 0 || !c.Base) return c.DureeCoursParDefaut;
  return GrilleDeBase(c.Base).PasParHeure;
}

// The hours of a course over the weeks: its duration in steps, over its weeks of the year
// among them.
TDuree ficheVolumeHoraire(TContexteDialoguesCours& c, std::uint32_t cours, const TypeCours& article,
                          const TypeDomaineHebdomadaire& semaines) {
  // The base is used unchecked here, so callers must have read the course from it first. The weeks
  // given are cut down to the course's weeks of the year before they are counted: 4 steps over 10
  // such weeks give 40 step lengths.
  const TGrilleSemaine g = GrilleDeBase(c.Base);
  const TypeDomaineHebdomadaire annee = TCours::GetSemainesDeLAnnee(c.Base, cours) & semaines;
  return TDuree(article.Duree * g.LongueurPas * TCours::NombreSemaines(article, annee));
}

void ficheDimensionner(TSemaineFicheCours& s, std::uint32_t n) {
  for (auto& moitie : s) moitie.assign(n, 0u);
}

// Every cell keeps only its marks; a cell left with all of them becomes 0.
void ficheEffacerComptes(TSemaineFicheCours& places) {
  // A cell with one mark and a count of 3 keeps the mark alone; a cell with all five kept marks
  // ends at 0, as if it had none.
  for (auto& moitie : places)
    for (std::uint32_t& v : moitie) {
      v &= ficheMarquesPlaces;
      if (v == ficheMarquesPlaces) v = 0;
    }
}

// The resources of a course whose relations meet the weeks, in the relations' order.
template <typename F>
void fichePourChaqueRessource(TContexteDialoguesCours& c, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                              F&& f) {
  ISourceCours& source = c.Source();
  const TMotSemaines w = MotDe(semaines);
  const std::span<const std::uint32_t> relations = source.RelationsDuCours(cours);
  // The relations are copied first, so the loop does not depend on the source's span staying valid
  // while relations are read and the callback runs.
  const std::vector<std::uint32_t> copie(relations.begin(), relations.end());
  for (const std::uint32_t r : copie) {
    TRelationMoteur rel;
    if (source.LireRelation(r, rel) && (rel.Domaine & w) != 0) f(rel.Genre, rel.Ressource);
  }
}

// An entry is identified by number, value and list together. When none matches, the result is the
// number of entries, which callers test as "not found".
std::size_t ficheIndexEntree(const TypeFicheCours& f, std::uint32_t numero, std::uint32_t valeur, std::uint8_t liste) {
  for (std::size_t i = 0; i < f.Elements.size(); ++i) {
    const TypeElementFicheCours& e = f.Elements[i];
    if (e.Numero == numero && e.Valeur == valeur && e.Liste == liste) return i;
  }
  return f.Elements.size();
}

// Resets the values derived from courses, and nothing else: the entries, the course set and the
// grids are left to the caller.
void ficheValeursVides(TContexteDialoguesCours& c, TypeFicheCours& f) {
  f.Type = PS_SemaineAB;
  f.Duree = ficheDureeParDefaut(c);
  f.VolumeHoraire = TDuree();
  f.GroupeComplet = f.AvecInterClasse = f.TousFils = f.NonPlace = false;
  f.Domaine = {};
}

bool ficheNonPlace(std::uint8_t etat) { return etat == EC_EnEchec || etat == EC_NonPlace; }

// The grids' copy of the counts.
void ficheCopierComptes(TypeFicheCours& f) {
  // The counts are meaningful for a single course only, since a sheet of several has no resource
  // occupation computed.
  f.AvecComptes = f.Cours.GetNombreElements() == 1;
  auto comptes = [](const std::vector<std::uint32_t>& cases) {
    std::vector<std::uint32_t> r(cases.size());
    std::transform(cases.begin(), cases.end(), r.begin(), [](std::uint32_t v) { return v & ficheMasqueCompte; });
    return r;
  };
  f.Occupation1 = comptes(f.Places[0]);
  f.Occupation2 = comptes(f.Places[1]);
  f.Echecs1 = f.OccupationsMarquees[0];
  f.Echecs2 = f.OccupationsMarquees[1];
}

// The place map marked with the course's availabilities (a child's father's) on its weeks of
// the year: rebuilt from them, or merged into the marks already there; the course table's
// position is kept.
void ficheMarquerPlaces(TContexteDialoguesCours& c, TypeFicheCours& f, std::uint32_t cours, bool refaire) {
  TNetGenre* table = TCours::Table(c.Base);
  // The guard is set before AllerA moves the table, so that the position it keeps is the one the
  // caller had.
  const TPositionGardee garde(table);
  if (table == nullptr || !table->AllerA(cours)) return;
  TGrilleDisponibilites grille;
  // The map is moved out and back rather than copied. The early return above comes before the
  // move, so a course that cannot be reached leaves the map as it was.
  grille.Quinzaines = std::move(f.Places);
  GrilleDisponibilitesCours(c.Base, grille, TCours::GetSemainesDeLAnnee(c.Base, cours), refaire);
  f.Places = std::move(grille.Quinzaines);
}

// The occupation of the resources of a one-course sheet.
void ficheOccupationRessources(TContexteDialoguesCours& c, TypeFicheCours& f, std::uint32_t cours,
                               const TypeDomaineHebdomadaire& semainesCours) {
  ISourceCours& source = c.Source();
  auto* disponibilites = dynamic_cast<ISourceDisponibilites*>(&source);
  const std::uint32_t n = fichePlacesSemaine(c);
  const TGrilleSemaine g = GrilleDeBase(c.Base);
  const std::array<TMotSemaines, 3> frequences{MotDe(DomaineFrequence(g, 0)), MotDe(DomaineFrequence(g, 1)),
                                               MotDe(DomaineFrequence(g, 2))};
  // Two entries mean the list's empty first one and a single group; with no group or several, the
  // sheet cannot be a complete group.
  f.GroupeComplet = f.TailleListe[ListeFicheGroupes] == 2;
  std::array<std::set<std::uint32_t>, 5> ensembles;  // by genre
  ficheDimensionner(f.OccupationsMarquees, n);
  // Conflicts are counted when the context asks for it or when the course is not placed. Otherwise
  // the counts already in the map stay, and only marks are added to it.
  const bool compter = ContexteFicheCompteConflits(c.ContexteFicheCours) || f.NonPlace;
  if (compter) ficheEffacerComptes(f.Places);
  TCoursMoteur lu;
  const bool pere = source.LireCours(cours, lu) && lu.Parente == ParentePere;
  for (TypeElementFicheCours& e : f.Elements) {
    if (e.Numero == 0 || e.Liste == ListeFicheMatieres) continue;
    const std::uint8_t genre = GenreDeListeFicheCours(e.Liste);
    // Teachers and rooms may take several courses at once, with at least 1 assumed; the other
    // genres always have a capacity of 1.
    const std::uint32_t capacite =
        genre == GenreProfesseur || genre == GenreSalle ? std::max(1u, source.NombreSimultane(genre, e.Numero)) : 1u;
    TZoKAnnuelRessource annuel(source, false, n, disponibilites);
    // Beyond a capacity of 1, knowing that a cell is occupied is not enough: the excess computed
    // below needs the real number.
    if (capacite > 1) annuel.CompterToujours(true);
    // A father course's sheet counts only the resources related to that course (in its
    // children).
    if (pere)
      annuel.FiltreRessources = [&](std::uint8_t g, std::uint32_t r) {
        return TRelationCoursRessource::ParcourirRessourcesApparentees(c.Base, g, r, cours, {}, true, true, false, false,
                                                                       semainesCours);
      };
    // The resource is filled over the whole year, then folded into the two halves of a simple week
    // for the course's weeks alone.
    annuel.Remplir(genre, e.Numero, genre != GenreSalle, MotAnnee, cours, false);
    ficheDimensionner(e.Occupation, n);
    annuel.FusionnerSemaineSimple(e.Occupation, MotDe(semainesCours), frequences);
    // The option read depends on the genre: bit 30 for teachers, 31 for rooms and 29 for the rest.
    // It decides whether a cell marked with bit 29 alone adds to the marked occupations.
    const std::size_t bitOption = genre == GenreProfesseur ? 30 : genre == GenreSalle ? 31 : 29;
    const bool option = c.OptionsGrilleBase.test(bitOption);
    for (std::size_t a = 0; a < 2; ++a)
      for (std::uint32_t p = 0; p < n && p < f.Places[a].size(); ++p) {
        const std::uint32_t cellule = e.Occupation[a][p];
        std::uint32_t& place = f.Places[a][p];
        // Marks change position between the two grids: bit 30 of the resource becomes bit 28 of
        // the place, and bit 29 becomes bit 27. This is done even when nothing is counted.
        if (cellule & ficheBit30) place |= ficheBit28;
        if (cellule & ficheBit29) place |= ficheBit27;
        if (!compter) continue;
        bool bit28 = (place & ficheBit28) != 0;
        // When counting, either resource mark sets bit 28 of the place, whereas without counting
        // bit 29 would set bit 27 alone.
        if (cellule & (ficheBit29 | ficheBit30)) {
          bit28 = true;
          if ((option && (cellule & ficheBit29)) || (cellule & ficheBit30)) f.OccupationsMarquees[a][p] += e.Nombre;
        }
        const std::uint32_t v = cellule & ficheMasqueCompte;
        std::uint32_t compte = place & ficheMasqueCompte;
        if (capacite > 1) {
          // Only what exceeds the capacity counts: with a capacity of 3, 2 already present and 2
          // asked by this entry, 1 is added. Up to the capacity, nothing is.
          if (v + e.Nombre > capacite) compte += v + e.Nombre - capacite;
        } else if (v != 0) {
          // With a capacity of 1, an occupied cell adds one conflict for the resource, whatever
          // number the cell holds.
          compte += 1;
        }
        // The count is capped at 24 bits so that it cannot spill into the marks. Bit 28 is removed
        // from the old marks and put back from the value worked out above.
        place = (place & ficheIndicateurs & ~ficheBit28) | (std::min(compte, ficheMasqueCompte)) |
                (bit28 ? ficheBit28 : 0u);
      }
    // The group's components are put in sets, then struck off by the classes and parts of the
    // sheet. The group's entry must come before theirs, as a class met while its set is still
    // empty clears the flag.
    if (f.GroupeComplet) {
      if (genre == GenreGroupe) {
        for (const TGenreNumeroMoteur& m : source.ComposantesGroupe(e.Numero))
          if (m.Genre < ensembles.size()) ensembles[m.Genre].insert(m.Numero);
      } else if (genre == GenreClasse || genre == GenrePartieDeClasse) {
        // A class or part that is not a component, or was already struck off, means that the sheet
        // holds more than the group.
        if (ensembles[genre].erase(e.Numero) == 0) f.GroupeComplet = false;
      }
    }
  }
  // Whatever remains is a component absent from the sheet: with class 4 and part 9 in the group
  // but only class 4 listed, part 9 remains and the group is not complete.
  f.GroupeComplet = f.GroupeComplet && ensembles[GenreClasse].empty() && ensembles[GenrePartieDeClasse].empty();
}

}  // namespace

// Genres 0 to 3 go to lists 1 to 4 and all higher ones share list 5, so the result is never list
// 0.
std::uint8_t ListeDeGenreFicheCours(std::uint8_t genre) { return genre <= 3 ? static_cast<std::uint8_t>(genre + 1) : 5; }

void InitialiserTypeFicheCours(TContexteDialoguesCours& contexte, TypeFicheCours& fiche) {
  fiche.Vider();
  // The grids are sized here so that later steps can index them; their size is 0 when the context
  // has no base.
  const std::uint32_t n = fichePlacesSemaine(contexte);
  ficheDimensionner(fiche.Places, n);
  ficheDimensionner(fiche.PlacesAnnexes, n);
  ficheDimensionner(fiche.OccupationsMarquees, n);
  ficheValeursVides(contexte, fiche);
}

// An entry already present only has its quantity raised, and the rest of the new element is
// dropped. Otherwise the element goes at the end of its list, which keeps the entries sorted by
// list.
void AjouterElementFicheCours(TypeFicheCours& fiche, TypeElementFicheCours element) {
  const std::size_t i = ficheIndexEntree(fiche, element.Numero, element.Valeur, element.Liste);
  if (i < fiche.Elements.size()) {
    fiche.Elements[i].Nombre += element.Nombre;
    return;
  }
  const std::uint8_t k = std::min<std::uint8_t>(element.Liste, NombreListesFicheCours - 1);
  element.Liste = k;
  // After the last entry whose kind is not greater.
  auto position = std::find_if(fiche.Elements.begin(), fiche.Elements.end(),
                               [&](const TypeElementFicheCours& e) { return e.Liste > k; });
  fiche.Elements.insert(position, std::move(element));
  ++fiche.TailleListe[k];
  // The lists that follow start one row later: an entry added to list 2 enlarges list 2 and shifts
  // the start of list 3 and beyond.
  for (std::size_t j = k + 1u; j < NombreListesFicheCours; ++j) ++fiche.DebutListe[j];
}

// The new entry has neither occupation nor links: ActualiserSyntheseFicheCours fills the first for
// a one-course sheet, and CalculerGroupesFicheCours the second.
void CreerElementFicheCours(std::uint32_t numero, std::uint32_t valeur, std::uint32_t nombre, TypeFicheCours& fiche,
                            std::uint8_t liste) {
  TypeElementFicheCours e;
  e.Numero = numero;
  e.Valeur = valeur;
  e.Nombre = nombre;
  e.Liste = liste;
  AjouterElementFicheCours(fiche, std::move(e));
}

void DetacherElementFicheCours(TypeFicheCours& fiche, std::size_t index) {
  if (index >= fiche.Elements.size()) return;
  // The list is read before the erase, because afterwards this index designates the next entry or
  // none. An index past the end is ignored.
  const std::uint8_t k = fiche.Elements[index].Liste;
  fiche.Elements.erase(fiche.Elements.begin() + static_cast<std::ptrdiff_t>(index));
  --fiche.TailleListe[k];
  for (std::size_t j = k + 1u; j < NombreListesFicheCours; ++j) --fiche.DebutListe[j];
}

bool RetirerElementFicheCours(std::uint32_t numero, std::uint32_t valeur, std::uint32_t nombre, TypeFicheCours& fiche,
                              bool forcer, std::uint8_t liste) {
  const std::size_t i = ficheIndexEntree(fiche, numero, valeur, liste);
  if (i >= fiche.Elements.size()) return false;
  TypeElementFicheCours& e = fiche.Elements[i];
  // The quantity stops at 0 instead of wrapping round: removing 5 from 3 leaves 0. An entry with
  // some quantity left stays unless the removal is forced, and the result is true in both cases.
  e.Nombre = e.Nombre > nombre ? e.Nombre - nombre : 0;
  // A list's empty first entry stays.
  if ((e.Nombre == 0 || forcer) && e.Numero != 0) DetacherElementFicheCours(fiche, i);
  return true;
}

void AjouterCoursFicheCours(TContexteDialoguesCours& contexte, std::uint32_t cours, bool actualiser,
                            TypeFicheCours& fiche, const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  // A course already on the sheet is refused, as adding it again would double its quantities,
  // duration and hours.
  if (!contexte.Base || cours == 0 || !TCours::Lire(contexte.Base, cours, c) || fiche.Cours.Contient(cours)) return;
  const bool extrait = c.EstExtrait != 0;
  // The first course gives the sheet its values, including the weeks in Domaine, which later
  // courses do not change.
  if (fiche.Cours.GetNombreElements() == 0) {
    fiche.Domaine = semaines;
    fiche.Type = c.Periode;
    fiche.Duree = c.Duree;
    // Only courses with EstExtrait set contribute hours; the others add their duration but leave
    // the hours alone.
    fiche.VolumeHoraire = extrait ? ficheVolumeHoraire(contexte, cours, c, semaines) : TDuree();
    fiche.AvecInterClasse = c.AvecInterClasse != 0;
    fiche.TousFils = c.Parente == PC_CoursFils;
    fiche.NonPlace = ficheNonPlace(c.Etat);
  } else {
    fiche.Duree += c.Duree;
    if (extrait)
      fiche.VolumeHoraire =
          TDuree(fiche.VolumeHoraire.Valeur() + ficheVolumeHoraire(contexte, cours, c, semaines).Valeur());
    // One course with PS_SemaineAB is enough to give the sheet that type; otherwise it keeps the
    // type it had.
    if (c.Periode == PS_SemaineAB) fiche.Type = PS_SemaineAB;
    fiche.TousFils = fiche.TousFils && c.Parente == PC_CoursFils;
    // The unplaced state describes a single course, so it is dropped as soon as a second one
    // joins.
    fiche.NonPlace = false;
  }
  (void)fiche.Cours.Inserer(cours);
  // The modality is part of the entry's key, so one subject under two modalities gives two
  // entries. The resources below use the value 0, and RetirerCoursFicheCours must search with the
  // same keys.
  CreerElementFicheCours(c.Matiere, c.ModaliteDElection, 1, fiche, ListeFicheMatieres);
  fichePourChaqueRessource(contexte, cours, semaines, [&](std::uint8_t genre, std::uint32_t ressource) {
    CreerElementFicheCours(ressource, 0, 1, fiche, ListeDeGenreFicheCours(genre));
  });
  // A caller adding several courses can pass false and refresh once at the end, sparing a
  // recomputation of the grids for each.
  if (actualiser) ActualiserSyntheseFicheCours(contexte, fiche);
}

void AjouterCoursCourantFicheCours(TContexteDialoguesCours& contexte, bool garder, bool actualiser,
                                   TypeFicheCours& fiche, const TypeDomaineHebdomadaire& semaines) {
  if (!contexte.Base) return;
  const std::uint32_t cours = TCours::Courant(contexte.Base);
  // Unless the sheet is kept, it is emptied before the addition, so a current course that cannot
  // be read leaves an empty sheet.
  if (!garder) InitialiserTypeFicheCours(contexte, fiche);
  AjouterCoursFicheCours(contexte, cours, actualiser, fiche, semaines);
}

// Undoes AjouterCoursFicheCours, so it needs the same weeks as the addition: other weeks would
// select other relations and give other hours to subtract.
void RetirerCoursFicheCours(TContexteDialoguesCours& contexte, std::uint32_t cours, bool actualiser,
                            TypeFicheCours& fiche, const TypeDomaineHebdomadaire& semaines) {
  if (!fiche.Cours.Contient(cours)) return;
  TypeCours c;
  const bool lu = contexte.Base && TCours::Lire(contexte.Base, cours, c);
  if (lu) {
    // The entry this course added: its own subject and modality.
    (void)RetirerElementFicheCours(c.Matiere, c.ModaliteDElection, 1, fiche, false, ListeFicheMatieres);
    fichePourChaqueRessource(contexte, cours, semaines, [&](std::uint8_t genre, std::uint32_t ressource) {
      (void)RetirerElementFicheCours(ressource, 0, 1, fiche, false, ListeDeGenreFicheCours(genre));
    });
  }
  (void)fiche.Cours.Enlever(cours);
  const std::int32_t restants = fiche.Cours.GetNombreElements();
  // The last course gone, the sheet returns to its empty values and the grids are cleared at once,
  // even when no refresh was asked.
  if (restants == 0) {
    ficheValeursVides(contexte, fiche);
    // An empty record's place map: no mark of the course gone is left.
    ficheDimensionner(fiche.Places, fichePlacesSemaine(contexte));
    ficheDimensionner(fiche.OccupationsMarquees, fichePlacesSemaine(contexte));
    ficheCopierComptes(fiche);
    return;
  }
  // Type and TousFils cannot be undone by subtraction, so they are worked out again from the
  // remaining courses. PS_SemaineAB wins once met; failing that, the period of the last course
  // read is taken.
  std::uint8_t frequence = fiche.Type;
  bool hebdomadaire = false, tousFils = true;
  for (std::int32_t i = 1; i <= restants; ++i) {
    TypeCours r;
    if (!TCours::Lire(contexte.Base, fiche.Cours.Element(i), r)) continue;
    if (!hebdomadaire) frequence = r.Periode;
    hebdomadaire = hebdomadaire || r.Periode == PS_SemaineAB;
    tousFils = tousFils && r.Parente == PC_CoursFils;
    // Back to a single course, the unplaced state has a meaning again and is read from that
    // course.
    if (restants == 1) fiche.NonPlace = ficheNonPlace(r.Etat);
  }
  if (restants > 1) fiche.NonPlace = false;
  fiche.TousFils = tousFils;
  fiche.Type = frequence;
  if (lu) {
    // Durations are unsigned, so the subtraction stops at 0 instead of wrapping to a huge value.
    fiche.Duree = fiche.Duree > c.Duree ? fiche.Duree - c.Duree : 0;
    if (c.EstExtrait)
      fiche.VolumeHoraire =
          TDuree(fiche.VolumeHoraire.Valeur() - ficheVolumeHoraire(contexte, cours, c, semaines).Valeur());
  }
  if (actualiser) ActualiserSyntheseFicheCours(contexte, fiche);
}

void ActualiserSyntheseFicheCours(TContexteDialoguesCours& contexte, TypeFicheCours& fiche) {
  // Only the one-course branch can set this flag again, through the check of the group's
  // components.
  fiche.GroupeComplet = false;
  if (!contexte.Base) return;
  const std::uint32_t n = fichePlacesSemaine(contexte);
  const std::int32_t nombre = fiche.Cours.GetNombreElements();
  if (nombre == 1) {
    const std::uint32_t cours = fiche.Cours.Element(1);
    // The place map is rebuilt from the course's marks.
    ficheDimensionner(fiche.Places, n);
    // The marks must be laid before the occupation, which adds its own marks and conflict counts
    // to the same map.
    ficheMarquerPlaces(contexte, fiche, cours, true);
    ficheOccupationRessources(contexte, fiche, cours, TCours::GetSemainesDeLAnnee(contexte.Base, cours));
  } else {
    for (auto& moitie : fiche.Places) moitie.resize(n, 0u);
    ficheEffacerComptes(fiche.Places);
    // Each course's marks merged in, the map rebuilt on the first one; without course no mark
    // of a course gone is left.
    if (nombre == 0) ficheDimensionner(fiche.Places, n);
    for (std::int32_t i = 1; i <= nombre; ++i) ficheMarquerPlaces(contexte, fiche, fiche.Cours.Element(i), i == 1);
    // Resources are not examined for several courses, so the marked occupations go back to zero
    // rather than keep those of an earlier single course.
    ficheDimensionner(fiche.OccupationsMarquees, n);
  }
  ficheCopierComptes(fiche);
}

// Adds marks without removing any, over the cells both grids have. Unless all are asked for, a
// resource cell counts only if it has bit 27: with bits 27 and 30 it sets bit 28 of the place,
// with bit 30 alone it is skipped.
void ReporterMarquesFicheCours(const TSemaineFicheCours& ressource, TSemaineFicheCours& places, bool toutes) {
  for (std::size_t a = 0; a < 2; ++a) {
    const std::size_t n = std::min(ressource[a].size(), places[a].size());
    for (std::size_t p = 0; p < n; ++p) {
      const std::uint32_t cellule = ressource[a][p];
      if (!toutes && !(cellule & ficheBit27)) continue;
      if (cellule & ficheBit30) places[a][p] |= ficheBit28;
      if (cellule & ficheBit29) places[a][p] |= ficheBit27;
    }
  }
}

void CalculerGroupesFicheCours(TContexteDialoguesCours& contexte, TypeFicheCours& fiche) {
  ISourceCours& source = contexte.Source();
  // Reverse index, from a class or part to the groups containing it. The first loop fills it while
  // giving each group its components, and the second reads it: class 7 found in groups 3 and 5
  // gets links to both.
  std::map<std::uint64_t, std::vector<std::uint64_t>> groupesDe;
  for (TypeElementFicheCours& e : fiche.Elements) {
    if (e.Liste != ListeFicheGroupes || e.Numero == 0) continue;
    // The links are rebuilt from nothing, so that calling this again does not list a group's
    // components twice.
    e.Liens.clear();
    for (const TGenreNumeroMoteur& m : source.ComposantesGroupe(e.Numero)) {
      if (m.Genre != GenreClasse && m.Genre != GenrePartieDeClasse) continue;
      const std::uint64_t cle = CleLienFicheCours(m.Genre, m.Numero);
      e.Liens.push_back(cle);
      groupesDe[cle].push_back(CleLienFicheCours(GenreGroupe, e.Numero));
    }
  }
  for (TypeElementFicheCours& e : fiche.Elements) {
    if ((e.Liste != ListeFicheClasses && e.Liste != ListeFichePartiesDeClasse) || e.Numero == 0) continue;
    const auto it = groupesDe.find(CleLienFicheCours(GenreDeListeFicheCours(e.Liste), e.Numero));
    if (it != groupesDe.end()) e.Liens = it->second;
  }
}

std::pair<std::uint8_t, std::uint32_t> SelectionnerRessourceFicheCours(const TypeFicheCours& fiche,
                                                                      std::uint8_t genreCourant,
                                                                      std::uint32_t numeroCourant,
                                                                      std::uint8_t genreSelection) {
  if (fiche.Cours.GetNombreElements() == 0) return {genreCourant, numeroCourant};
  // A current resource still on the sheet is kept, so the selection does not jump when the sheet
  // changes.
  if (numeroCourant != 0)
    if (ChercherRessourceFicheCours(genreCourant, numeroCourant, fiche)) return {genreCourant, numeroCourant};
  const TypeElementFicheCours* classe = nullptr;
  const TypeElementFicheCours* premier = nullptr;
  for (const TypeElementFicheCours& e : fiche.Elements) {
    if (e.Liste == ListeFicheMatieres || e.Numero == 0) continue;
    const std::uint8_t g = GenreDeListeFicheCours(e.Liste);
    if (!premier) premier = &e;
    // Asking for a class also accepts a part, whichever comes first in the entries. Asking for a
    // part takes a part wherever it is, and a class noted on the way serves only if there is none.
    if (g == genreSelection || (genreSelection == GenreClasse && g == GenrePartieDeClasse)) return {g, e.Numero};
    if (genreSelection == GenrePartieDeClasse && g == GenreClasse && !classe) classe = &e;
  }
  // Without a match, the noted class comes first, then the first resource of the sheet; with no
  // resource at all, the current selection is returned unchanged.
  if (classe) return {GenreClasse, classe->Numero};
  if (premier) return {GenreDeListeFicheCours(premier->Liste), premier->Numero};
  return {genreCourant, numeroCourant};
}

// The result is true only on the first row of a list: for a list starting at 4 with 3 entries,
// rows 4 to 6 give that list and only row 4 gives true. A row outside every list gives list 0 and
// false.
bool ListeDeLigneFicheCours(std::uint32_t ligne, const TypeFicheCours& fiche, std::uint8_t& liste) {
  liste = 0;
  for (std::uint8_t k = NombreListesFicheCours; k-- > 0;)
    if (ligne >= fiche.DebutListe[k] && ligne < fiche.DebutListe[k] + fiche.TailleListe[k]) {
      liste = k;
      return ligne == fiche.DebutListe[k];
    }
  return false;
}

// The row counts from 1 within its list, and the sizes of the earlier lists are added to it: with
// sizes 2 and 3 before it, row 1 of list 2 is the sixth entry. Row 0, an unknown list or a
// position past the last entry gives null.
const TypeElementFicheCours* ElementDeListeFicheCours(std::uint32_t ligne, std::uint8_t liste,
                                                      const TypeFicheCours& fiche) {
  if (liste >= NombreListesFicheCours || ligne == 0) return nullptr;
  std::uint32_t position = ligne;
  for (std::uint8_t k = 0; k < liste; ++k) position += fiche.TailleListe[k];
  return position <= fiche.Elements.size() ? &fiche.Elements[position - 1] : nullptr;
}

// The search compares lists, not genres, so the genres sharing list 5 are not told apart. The
// pointer leads into the sheet's entries and must not be kept across an addition or a removal.
const TypeElementFicheCours* ChercherRessourceFicheCours(std::uint8_t genre, std::uint32_t numero,
                                                         const TypeFicheCours& fiche) {
  const std::uint8_t liste = ListeDeGenreFicheCours(genre);
  for (const TypeElementFicheCours& e : fiche.Elements)
    if (e.Liste != ListeFicheMatieres && e.Liste == liste && e.Numero == numero) return &e;
  return nullptr;
}

// The first course of the sheet with this subject decides, even if a later one has another
// modality; 0 is returned when no course read has the subject.
std::uint8_t ModaliteMatiereFicheCours(TContexteDialoguesCours& contexte, const TypeFicheCours& fiche,
                                       std::uint32_t matiere) {
  if (!contexte.Base) return 0;
  for (std::int32_t i = 1; i <= fiche.Cours.GetNombreElements(); ++i) {
    TypeCours c;
    if (TCours::Lire(contexte.Base, fiche.Cours.Element(i), c) && c.Matiere == matiere) return c.ModaliteDElection;
  }
  return 0;
}

// Splits a link key: the genre in the low 8 bits, the number in the high 32, so number 5 with
// genre 2 is 5 shifted left by 32, plus 2. The index starts at 0, and past the last link both
// outputs are left untouched.
bool LienElement(const TypeElementFicheCours& e, std::uint32_t i, std::uint8_t& genre, std::uint32_t& numero) {
  if (i >= e.Liens.size()) return false;
  genre = static_cast<std::uint8_t>(e.Liens[i] & 0xFFu);
  numero = static_cast<std::uint32_t>(e.Liens[i] >> 32);
  return true;
}

}  // namespace brevanor
