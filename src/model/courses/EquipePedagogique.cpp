/*
 * Builds one line of weekly hours per teacher, or per subject and teacher, for a resource, then
 * lets callers read those lines. Remplir reads the class's main teachers, walks the courses of the
 * resource and its relatives, and passes each course through TraiterCours to AjouterHeures, which
 * merges hours into the ordered map Lignes; the main teachers are marked last. CoursComptes stops
 * a course reached by two routes from counting twice. The text and mark readers look only at
 * Tampon, a copy of one line, so a caller selects a line first. EquipePedagogiqueDeRessource is
 * separate: it does its own shorter walk and returns teacher numbers without hours.
 */
#include "model/courses/EquipePedagogique.h"

#include <vector>

#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

constexpr std::int32_t eqpFormatNom = 2;

// Every course status: the walk chooses courses by their relation weeks only.
constexpr std::initializer_list<std::uint8_t> eqpStatuts{SC_EnseignementNormal, SC_ConseilDeClasse, SC_Remplacement,
                                                         SC_Annule, SC_Permanence};

// A class without a main teacher may hold zero or the base's own empty number, so both forms count
// as nobody.
bool eqpVide(TNetBase* base, std::uint32_t professeur) {
  return professeur == 0 || professeur == TAccesProfesseurs::NumeroVide(base);
}

}  // namespace

// Only stores its arguments. A subclass constructor goes through here and calls Remplir itself
// once its own fields exist.
TInfosAffichageListeEquipePedagogique::TInfosAffichageListeEquipePedagogique(
    TNetBase* base, std::uint8_t genre, std::uint32_t ressource, bool coursPropresSeulement,
    const TypeDomaineHebdomadaire& semaines, bool parMatiere, TSansRemplissage)
    : BaseEquipe(base),
      GenreRessource(genre),
      NumeroRessource(ressource),
      Propres(coursPropresSeulement),
      Semaines(semaines),
      AvecMatieres(parMatiere) {}

TInfosAffichageListeEquipePedagogique::TInfosAffichageListeEquipePedagogique(
    TNetBase* base, std::uint8_t genre, std::uint32_t ressource, bool coursPropresSeulement,
    const TypeDomaineHebdomadaire& semaines, bool parMatiere)
    : TInfosAffichageListeEquipePedagogique(base, genre, ressource, coursPropresSeulement, semaines, parMatiere,
                                            TSansRemplissage{}) {
  // During construction, virtual calls reach this class's own versions, so a subclass built
  // through this constructor would have its replacements ignored for this fill.
  Remplir();
}

// Gives 0 without a base, which differs from the empty class number returned for teachers, groups
// and rooms.
std::uint32_t TInfosAffichageListeEquipePedagogique::ClasseDeLaRessource() const {
  if (BaseEquipe == nullptr) return 0;
  if (GenreRessource == GenreClasse) return NumeroRessource;
  if (GenreRessource == GenrePartieDeClasse && TAccesPartiesDeClasse::Existe(BaseEquipe, NumeroRessource))
    return TAccesPartiesDeClasse::GetClasse(BaseEquipe, NumeroRessource);
  return TAccesClasses::NumeroVide(BaseEquipe);
}

void TInfosAffichageListeEquipePedagogique::Remplir() {
  // Only the counted pairs restart here. Lignes keeps its hours, so a second call on the same
  // object adds the walked courses on top of the hours already there.
  CoursComptes.clear();
  if (BaseEquipe == nullptr) return;
  TypeClasse classe;
  const bool existe = TAccesClasses::LireArticle(BaseEquipe, ClasseDeLaRessource(), classe);
  // When no class record can be read both numbers stay 0, and the two marking steps at the end are
  // skipped.
  const std::uint32_t p1 = existe ? classe.ProfPrincipal : 0, p2 = existe ? classe.ProfPrincipal2 : 0;
  // The four guards live until the end of the method, so they also cover the marking of the main
  // teachers, which reads the teachers' table again.
  TPositionGardee cours(TCours::Table(BaseEquipe));
  TPositionGardee alternances(TAlternance::Table(BaseEquipe));
  TPositionGardee professeurs(TAccesProfesseurs::Table(BaseEquipe));
  TPositionGardee relations(TRelationCoursRessource::Table(BaseEquipe));
  ParcourirCours();
  if (!eqpVide(BaseEquipe, p1)) AjouterProfesseur(p1);
  if (!eqpVide(BaseEquipe, p2)) AjouterProfesseur(p2);
}

void TInfosAffichageListeEquipePedagogique::ParcourirCours() {
  ParcourirCoursDeRessource(GenreRessource, NumeroRessource, Propres);
}

void TInfosAffichageListeEquipePedagogique::ParcourirCoursDeRessource(std::uint8_t genre, std::uint32_t numero,
                                                                     bool coursPropres) {
  if (BaseEquipe == nullptr) return;
  // The resource itself, then the two relatives the team follows: a class's parts, a part's
  // class (groups, linked parts and room groups are not visited).
  std::vector<std::pair<std::uint8_t, std::uint32_t>> liees{{genre, numero}};
  // With own courses only, the list stays at the resource itself. Otherwise class 5 with parts 12
  // and 13 is walked as class 5, part 12, part 13.
  if (!coursPropres && genre == GenreClasse)
    for (const std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(BaseEquipe, numero))
      liees.emplace_back(GenrePartieDeClasse, p);
  // A part brings in its class but not the class's other parts, because the list is built once and
  // is not followed further.
  if (!coursPropres && genre == GenrePartieDeClasse && TAccesPartiesDeClasse::Existe(BaseEquipe, numero))
    liees.emplace_back(GenreClasse, TAccesPartiesDeClasse::GetClasse(BaseEquipe, numero));
  for (const auto& [g, r] : liees) {
    // Set before the courses are treated, because the replaceable CoursExclu and DureeCours
    // receive only a course number and can learn the visited resource only through these two
    // fields.
    GenreVisite = g;
    RessourceVisitee = r;
    const std::vector<TVisiteCours> visites =
        TRelationCoursRessource::CollecterCoursDeRessource(BaseEquipe, g, r, eqpStatuts, Semaines, 0);
    std::uint32_t precedent = 0;
    for (const TVisiteCours& v : visites) {
      // Drops repeats that follow one another: visits 7, 7, 9 treat courses 7 and 9 once each. A
      // repeat further on would still be stopped by CoursComptes.
      if (v.Cours == precedent) continue;  // one visit per course
      precedent = v.Cours;
      TraiterCours(v.Cours, g, r);
    }
  }
}

bool TInfosAffichageListeEquipePedagogique::CoursExclu(std::uint32_t cours) {
  return TCours::GetParente(BaseEquipe, cours) == PC_CoursPere;
}

TDuree TInfosAffichageListeEquipePedagogique::DureeCours(std::uint32_t cours) {
  return TCours::GetDureeStockee(BaseEquipe, cours);
}

// Finds the teachers of one course, keeps those who count, and adds the course's hours to each
// one's line. The resource given is the visited one, which may be a linked part or class and not
// the builder's own.
void TInfosAffichageListeEquipePedagogique::TraiterCours(std::uint32_t cours, std::uint8_t genre,
                                                         std::uint32_t ressource) {
  if (CoursExclu(cours)) return;
  TypeElementsDesCours elements;
  InitialiserElementsDesCours(elements);
  CollecterElementsDesCours(BaseEquipe, ECProfesseurs, cours, ressource, true, elements, Semaines, genre);
  // Copied out because the collected elements are released just below, before the loop uses the
  // numbers.
  const std::vector<std::uint32_t> professeurs(elements.RessourcesParGenre[GenreProfesseur].begin(),
                                               elements.RessourcesParGenre[GenreProfesseur].end());
  LibererElementsDesCours(elements);
  // The weeks in which the visited resource takes part in this course, within the builder's
  // period. They do not depend on the teacher, so they are worked out once per course.
  const TypeDomaineHebdomadaire semaines =
      TRelationCoursRessource::DomaineRessourceDansCours(BaseEquipe, cours, genre, ressource, Semaines);
  for (const std::uint32_t p : professeurs) {
    // A teacher record that allows any number of simultaneous courses other than one gets no line
    // from a course.
    if (TAccesProfesseurs::NombreSimultane(BaseEquipe, p) != 1) continue;
    // The first route wins: if course 40 is reached through the class and then through a part,
    // teacher 7 keeps the hours computed with the class's weeks.
    if (!CoursComptes.insert({cours, p}).second) continue;  // counted through another linked resource
    AjouterHeures(p, RangRessource(BaseEquipe, GenreProfesseur, p), semaines, cours);
  }
}

void TInfosAffichageListeEquipePedagogique::AjouterHeures(std::uint32_t professeur, std::uint32_t rang,
                                                          const TypeDomaineHebdomadaire& semaines,
                                                          std::uint32_t cours) {
  TLigneEquipe ligne;
  ligne.Professeur = professeur;
  ligne.RangProfesseur = rang;
  // Without subjects the subject rank stays 0, so all courses of a teacher share the key {0,
  // teacher rank}. With subjects, a teacher of two subjects of different rank gets two lines.
  if (AvecMatieres) {
    ligne.Matiere = TCours::GetMatiere(BaseEquipe, cours);
    ligne.RangMatiere = TMatiere::RangLibelle(BaseEquipe, ligne.Matiere);
  }
  const std::uint32_t relation =
      TRelationCoursRessource::NumeroRelation(BaseEquipe, cours, GenreProfesseur, professeur);
  // Without a relation between teacher and course the duration stays zero, yet the line is still
  // created, so the teacher appears in the team.
  if (relation != 0) {
    const TDuree d = DureeCours(cours);
    ligne.Duree = TDuree(DureeHebdomadaireRelation(BaseEquipe, relation, GenreProfesseur, d.Valeur(), Semaines, semaines));
  }
  // An existing line is left as it is by try_emplace and only its duration grows: a course worth 2
  // followed by one worth 1 gives a single line worth 3.
  const auto [it, insere] = Lignes.try_emplace({ligne.RangMatiere, ligne.RangProfesseur}, ligne);
  if (!insere) it->second.Duree = TDuree::Additionner(it->second.Duree, ligne.Duree);
  Tampon = it->second;
}

// Looks only at subject rank 0. When the teacher's hours lie under another subject rank, the mark
// goes on a separate line without hours and the subject lines stay unmarked.
void TInfosAffichageListeEquipePedagogique::AjouterProfesseur(std::uint32_t professeur) {
  const std::uint32_t rang = RangRessource(BaseEquipe, GenreProfesseur, professeur);
  const auto [it, insere] = Lignes.try_emplace({0, rang}, TLigneEquipe{professeur, rang, 0, 0, true, TDuree()});
  // Needed for a line already there, whose fields try_emplace does not touch; its hours are kept.
  it->second.MarqueProfPrincipal = true;
  Tampon = it->second;
}

bool TInfosAffichageListeEquipePedagogique::Contient(std::uint32_t professeur) const {
  // The map is keyed by ranks, not teacher numbers, so every line may have to be read. Tampon is
  // left alone.
  for (const auto& [cle, l] : Lignes)
    if (l.Professeur == professeur) return true;
  return false;
}

bool TInfosAffichageListeEquipePedagogique::AllerALigne(int n) {
  if (n < 1 || n > NombreLignes()) return false;
  auto it = Lignes.begin();
  std::advance(it, n - 1);
  // Tampon is a copy: later changes to Lignes do not show in it, and a refused number leaves the
  // previous line current.
  Tampon = it->second;
  return true;
}

bool TInfosAffichageListeEquipePedagogique::EstProfPrincipalSansHeures() const {
  return Tampon.MarqueProfPrincipal && TDuree::Comparer(Tampon.Duree, 0.0) == 0;
}

std::string TInfosAffichageListeEquipePedagogique::TexteCiviliteLigne() const {
  if (BaseEquipe == nullptr || !TAccesProfesseurs::Existe(BaseEquipe, Tampon.Professeur)) return {};
  return TAccesProfesseurs::GetCivilite(BaseEquipe, Tampon.Professeur);
}

std::string TInfosAffichageListeEquipePedagogique::TexteNomLigne() const {
  return BaseEquipe != nullptr ? TAccesProfesseurs::GetNomFormate(BaseEquipe, Tampon.Professeur, eqpFormatNom)
                               : std::string();
}

std::string TInfosAffichageListeEquipePedagogique::TexteHeuresLigne() const {
  std::string texte;
  if (BaseEquipe != nullptr && BaseEquipe->Contexte() != nullptr)
    TOutilDuree::FormaterDuree(*BaseEquipe->Contexte(), Tampon.Duree, texte);
  return texte;
}

bool TInfosAffichageListeEquipePedagogique::PositionnerSurProfesseur(std::uint32_t rangProfesseur) {
  const auto it = Lignes.find({0, rangProfesseur});
  if (it == Lignes.end()) return false;
  Tampon = it->second;
  return true;
}

// Tampon is not refreshed and may still hold a deleted line. The remaining lines are renumbered,
// so select one again with AllerALigne afterwards.
void TInfosAffichageListeEquipePedagogique::SupprimerProfsPrincipauxSansHeures() {
  std::erase_if(Lignes, [](const auto& e) {
    return e.second.MarqueProfPrincipal && TDuree::Comparer(e.second.Duree, 0.0) == 0;
  });
}

// Works on the teacher in Tampon, so a line must be selected first. Lignes and its marks are not
// updated by the change.
bool TInfosAffichageListeEquipePedagogique::ChangerProfPrincipal(bool nommer) {
  TypeClasse classe;
  if (BaseEquipe == nullptr || !TAccesClasses::LireArticle(BaseEquipe, NumeroRessource, classe)) return false;
  const std::uint32_t t = Tampon.Professeur, vide = TAccesProfesseurs::NumeroVide(BaseEquipe);
  // The last argument chooses the second place. With teacher 12 already first, naming 30 puts 30
  // second; with the first place empty, 30 becomes first.
  if (nommer)
    return ModifierProfPrincipalDeClasse(BaseEquipe, NumeroRessource, t, !eqpVide(BaseEquipe, classe.ProfPrincipal));
  // The first place is tested first, so a teacher held in both places loses only the first one per
  // call.
  if (classe.ProfPrincipal == t) return ModifierProfPrincipalDeClasse(BaseEquipe, NumeroRessource, vide, false);
  if (classe.ProfPrincipal2 == t) return ModifierProfPrincipalDeClasse(BaseEquipe, NumeroRessource, vide, true);
  return false;
}

// Unlike the builder, it follows no linked parts or class and does not drop parent courses.
std::set<std::uint32_t> EquipePedagogiqueDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                      const TypeDomaineHebdomadaire& semaines) {
  std::set<std::uint32_t> equipe;
  const std::vector<TVisiteCours> cours = TRelationCoursRessource::CollecterCoursDeRessource(
      base, genre, ressource,
      {SC_EnseignementNormal, SC_ConseilDeClasse, SC_Remplacement, SC_Annule, SC_Permanence}, semaines, 0);
  TNetGenre* professeurs = TAccesProfesseurs::Table(base);
  std::uint32_t precedent = 0;
  for (const TVisiteCours& v : cours) {
    if (v.Cours == precedent) continue;
    precedent = v.Cours;
    TPositionGardee garde(professeurs);
    TypeElementsDesCours elements;
    InitialiserElementsDesCours(elements);
    CollecterElementsDesCours(base, ECProfesseurs, v.Cours, ressource, true, elements, semaines, genre);
    // The numbers go into the set before the elements are released, so no intermediate copy is
    // needed.
    for (const std::uint32_t p : elements.RessourcesParGenre[0])
      if (TAccesProfesseurs::NombreSimultane(base, p) == 1) equipe.insert(p);
    LibererElementsDesCours(elements);
  }
  return equipe;
}

}  // namespace brevanor
