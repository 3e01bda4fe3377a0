#pragma once
// The constraint engine's source over an open base: its courses, course-resource relations,
// classes and class parts with their links, groups and their components, teachers, rooms and
// room groups, availabilities and the week-by-week layer, read through the model's kinds.
// A course's reading is kept until its record is written (the course table's record of the
// records written tells which were), a relation's with the change stamp of its table and read
// again once the table changed; other records are read from their tables at each call. The
// lists the engine walks are derived once and kept, each with the change stamps of the tables
// it comes from, and derived again at the first read after one of those tables changed. A
// list read stays valid until the base changes (the source's own writes, the homogeneity byte
// and the parts' calculation byte, change nothing it derived). What no kind holds yet is read through the base's class
// services (rooms, their occurrences and sites) and the week-by-week layer's grid services
// (the half-board services).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/ListesParNumero.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/courses/Cours.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;
class TEmploiDuTempsParSemaine;

// The change stamps of a few record tables of a base, for what was derived from them.
class TEstampillesTables {
 public:
  // Follows the tables of those names (their cells in the base); nothing is up to date yet.
  void Suivre(TNetBase* base, std::initializer_list<const char*> tables);
  void Suivre(std::span<void** const> cellules);
  void Suivre(std::initializer_list<void**> cellules) { Suivre(std::span(cellules.begin(), cellules.size())); }
  // True when the tables are as they were at the last call; false (and the stamps taken
  // again) when one changed. Inline: the source's lists ask it at every read.
  bool AJour() {
    bool ajour = true;
    for (TSuivie& s : Suivies) {
      const std::uint64_t e = TypeQo::EstampilleDe(s.Cellule != nullptr ? *s.Cellule : nullptr);
      if (e != s.Estampille) {
        s.Estampille = e;
        ajour = false;
      }
    }
    return ajour;
  }
  // True when the tables are as they were at the last call, the stamps left as they are: the
  // path of a list already derived, which leaves a change to AJour.
  bool Inchangees() const {
    for (const TSuivie& s : Suivies)
      if (TypeQo::EstampilleDe(s.Cellule != nullptr ? *s.Cellule : nullptr) != s.Estampille) return false;
    return true;
  }
  // The stamps taken again after a write of the reader's own.
  void Reprendre() { (void)AJour(); }

 private:
  struct TSuivie {
    void** Cellule;
    std::uint64_t Estampille;
  };
  std::vector<TSuivie> Suivies;
};

// Calls f(place) for each pair (course, place) of a list sorted by course whose course is the
// one given, in the list's order: how the callers of PourCoursEcritsDeRessource find the
// places of the courses written in the lists they keep. The courses written fall anywhere in
// the list, so the search's compares are made moves, not branches taken one way or the other.
template <typename F>
void PourPlacesDuCours(std::span<const std::pair<std::uint32_t, std::uint32_t>> parCours, std::uint32_t cours, F&& f) {
  const std::pair<std::uint32_t, std::uint32_t>* p = parCours.data();
  std::size_t n = parCours.size();
  while (n > 1) {
    const std::size_t moitie = n / 2;
    p += moitie & (std::size_t{0} - static_cast<std::size_t>(p[moitie - 1].first < cours));
    n -= moitie;
  }
  if (n != 0) p += static_cast<std::size_t>(p->first < cours);
  for (const auto* fin = parCours.data() + parCours.size(); p != fin && p->first == cours; ++p) f(p->second);
}

class TSourceCoursBase : public ISourceCours, public ISourceDisponibilites {
 public:
  // The source of the base (not owned), which must outlive it.
  explicit TSourceCoursBase(TNetBase* base);
  ~TSourceCoursBase() override;
  TSourceCoursBase(const TSourceCoursBase&) = delete;
  TSourceCoursBase& operator=(const TSourceCoursBase&) = delete;

  TNetBase* Base() const { return BaseSource; }

  bool LireCours(std::uint32_t cours, TCoursMoteur& lu) override;
  // Whether the readings kept follow the course table at its present stamp: they then do
  // until the table changes (only a read at another stamp moves the stamp followed).
  bool LecturesSuivies() const { return TypeQo::EstampilleDe(*CelluleCours) == CoursGardesA; }
  // Once LecturesSuivies answered true at the table's present stamp, the reading kept of a
  // course where LireCours would hand it out as it stands (the reading of this generation;
  // all zero for a missing course), in place; none otherwise, LireCours then reads it.
  // Inline and not copied: the gathering of the courses in the way takes most of its courses
  // so. Valid until the next read of a course through this source.
  const TCoursMoteur* LectureGardee(std::uint32_t cours) const {
    if (cours >= NombreCoursGardes) return nullptr;
    const TCoursGarde& g = CoursGardes[cours];
    return g.Generation == GenerationCoursGardes ? &g.Cours : nullptr;
  }
  // The state, parentage and father of a course as LireCours gives them, read without the rest
  // of the record (false, all zero, for a missing course): what the gathering of the courses in
  // the way drops most of its courses on. Inline: that gathering asks it for every relation
  // of the resources it walks; the table is read once, the record where the table holds it.
  struct TEtatCours {
    std::uint8_t Etat = 0;
    std::uint8_t Parente = 0;
    std::uint32_t CoursPere = 0;
  };
  bool LireEtatCours(std::uint32_t cours, TEtatCours& lu) const { return LireEtatCoursDe(TableCours(), cours, lu); }
  // The course table as it stands (none when the base has none), and LireEtatCours over it:
  // a walk of many courses reads the table once (the table does not change along it).
  const void* TableCours() const { return CelluleCours != nullptr ? *CelluleCours : nullptr; }
  // The tables a course's description reads, as they stand (none where the base has none): the
  // courses, their relations, the courses' links (a father's children) and the class parts (a
  // part's class). While the four keep their stamps, a course, its children, their relations
  // and a part's class read the same. Inline: a course mask asks them at each construction.
  std::array<const void*, 4> TablesDescriptionCours() const {
    return {TableCours(), *CelluleRelations, CelluleLiensCours != nullptr ? *CelluleLiensCours : nullptr,
            CelluleParties != nullptr ? *CelluleParties : nullptr};
  }
  static bool LireEtatCoursDe(const void* t, std::uint32_t cours, TEtatCours& lu) {
    const void* a = t != nullptr && cours != 0 ? TypeQo::ArticleEnPlace(t, cours) : nullptr;
    if (a == nullptr) {
      lu = {};
      return false;
    }
    const TypeCours& c = *static_cast<const TypeCours*>(a);
    lu.Etat = c.Etat;
    lu.Parente = c.Parente;
    lu.CoursPere = c.Parente == PC_CoursFils ? c.CoursPere : 0;
    return true;
  }
  // The courses written since the course table's last stamp followed here turned into the
  // resources their relations name: for each resource, the stamp of the last change that wrote
  // one of the courses its relations name. Asked before CoursDeRessourceNonEcrits, at the
  // course table's present stamp, outside a walk of the lists the source hands out (the
  // relations of a course written are read here).
  void SuivreEcritsRessources() {
    const std::uint64_t e = TypeQo::EstampilleDe(*CelluleCours);
    if (e != RessourcesSuiviesA) SuivreEcritsRessourcesA(e);
  }
  // No course that a relation of the resource names (a relation of the table as it stands) was
  // written since the course table's stamp depuis, as far as the table's record of the records
  // written tells: false when it may have been. The relation table is the same since depuis
  // (the caller compares its stamps).
  bool CoursDeRessourceNonEcrits(std::uint8_t genre, std::uint32_t ressource, std::uint64_t depuis) const {
    if (depuis < RessourcesToutesDepuis || genre >= NombreGenresMoteur) return false;
    const std::vector<std::uint64_t>& v = EcritsParRessource[genre];
    return ressource >= v.size() || v[ressource] <= depuis;
  }
  // Calls f(course) for the courses that a relation of the resource names written since the
  // course table's stamp depuis (each as often as it was noted, in no set order), and answers
  // true, when the record of the last ones written for the resource reaches back so far; false
  // when it may not (f not called). Asked as CoursDeRessourceNonEcrits is.
  template <typename F>
  bool PourCoursEcritsDeRessource(std::uint8_t genre, std::uint32_t ressource, std::uint64_t depuis, F&& f) const {
    if (depuis < RessourcesToutesDepuis || genre >= NombreGenresMoteur) return false;
    const std::vector<TDerniersEcrits>& v = DerniersEcritsParRessource[genre];
    if (ressource >= v.size()) return true;
    const TDerniersEcrits& d = v[ressource];
    if (d.Oublies > depuis) return false;
    if (d.Desordonnes) [[unlikely]] {
      for (std::uint32_t i = 0; i < d.Nombre; ++i)
        if (d.Ecrits[i].Estampille > depuis) f(d.Ecrits[i].Numero);
      return true;
    }
    // The stamps ascend from the oldest held to the last noted (just before Suivante): those
    // after depuis are the last ones, walked back from the last until one at or before it.
    std::uint32_t i = d.Suivante;
    for (std::uint32_t k = 0; k < d.Nombre; ++k) {
      i = (i - 1) & (TDerniersEcrits::Places - 1);
      if (d.Ecrits[i].Estampille <= depuis) break;
      f(d.Ecrits[i].Numero);
    }
    return true;
  }
  // Read from the record in place, as a reading kept at the table's stamp or taken again
  // would give them, and neither kept nor converted whole.
  bool LireStatutCours(std::uint32_t cours, TStatutCoursLu& lu) override;
  // The same read left to the walk: the course table's cell, never missing.
  TStatutsEnPlace StatutsEnPlace() override { return {CelluleCours, offsetof(TypeCours, StatutCours)}; }
  bool ExisteCours(std::uint32_t cours) override;
  std::span<const std::uint32_t> CoursFils(std::uint32_t pere) override;
  std::span<const std::uint32_t> TousLesCours() override;
  void EcrireHomogeneite(std::uint32_t cours, std::uint8_t homogeneite) override;
  bool LireRelation(std::uint32_t relation, TRelationMoteur& lue) override;
  std::span<const std::uint32_t> RelationsDuCours(std::uint32_t cours) override;
  std::span<const std::uint32_t> RelationsDeRessource(std::uint8_t genre, std::uint32_t ressource) override;
  std::span<const TRelationLue> RelationsLuesDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                                         std::vector<TRelationLue>& tampon) override;
  // The relation table's stamp, which alone the readings of the relations and the courses'
  // relation lists follow.
  bool EstampilleRelations(std::uint64_t& estampille) override {
    estampille = TypeQo::EstampilleDe(*CelluleRelations);
    return true;
  }
  bool ExisteRessource(std::uint8_t genre, std::uint32_t ressource) override;
  std::span<const std::uint32_t> RessourcesDuGenre(std::uint8_t genre) override;
  std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t ressource) override;
  std::span<const std::uint32_t> PartiesDeClasse(std::uint32_t classe) override;
  std::uint32_t ClasseDePartie(std::uint32_t partie) override;
  std::span<const std::uint32_t> PartiesLiees(std::uint32_t partie) override;
  // Both parts' lists read after one look at the parts' tables.
  bool PartiesLieesEntre(std::uint32_t a, std::uint32_t b) override;
  // PartiesLieesEntre for many pairs asked while nothing is written: the parts' tables looked
  // at once by SuivreParties, then each pair answered from the lists without that look.
  void SuivreParties() { ActualiserParties(); }
  bool PartiesLieesSuivies(std::uint32_t a, std::uint32_t b) {
    // The first list is read before the second is made (which may move the lists).
    const std::vector<std::uint32_t>* de = Liees.Trouver(a);
    if (de == nullptr) de = &LieesActualisees(a);
    if (std::ranges::find(*de, b) != de->end()) return true;
    const std::vector<std::uint32_t>* vers = Liees.Trouver(b);
    if (vers == nullptr) vers = &LieesActualisees(b);
    return std::ranges::find(*vers, a) != vers->end();
  }
  std::span<const std::uint32_t> PartiesSoeursNonLiees(std::uint32_t partie, std::vector<std::uint32_t>& tampon) override;
  bool EstClasseParDefaut(std::uint32_t partie) override;
  void EcrireMarqueCalcul(std::uint32_t partie, std::uint8_t verdict) override;
  std::uint8_t MarqueCalcul(std::uint32_t partie) override;
  std::span<const TGenreNumeroMoteur> ComposantesGroupe(std::uint32_t groupe) override;
  std::span<const std::uint32_t> GroupesDeComposante(std::uint8_t genre, std::uint32_t ressource) override;
  std::uint32_t GroupeDeSalle(std::uint32_t salle) override;
  std::span<const std::uint32_t> SallesDuGroupe(std::uint32_t groupe) override;
  std::uint32_t SiteDeSalle(std::uint32_t salle) override;
  std::uint32_t RessourceCourante(std::uint8_t genre) override;
  bool CoursModifieSurDomaine(std::uint32_t cours, TMotSemaines semaines) override;
  TMotSemaines SemainesDansCalendrier(std::uint32_t cours, TMotSemaines semaines) override;

  // The availabilities of a teacher (0), class (2) or room (4).
  void Disponibilites(std::uint8_t genre, std::uint32_t numero, std::vector<TDisponibiliteMoteur>& liste) override;

 private:
  // The lists derived from a few tables, emptied when one of them changed.
  using TDerivees = TEstampillesTables;
  // Looked up by key only, never walked in order: hashed (a list keeps its place while others
  // are added, so the spans handed out stay valid until the lists are emptied).
  struct THacheGenreNumero {
    std::size_t operator()(const std::pair<std::uint8_t, std::uint32_t>& c) const noexcept {
      return std::hash<std::uint64_t>{}(std::uint64_t{c.first} << 32 | c.second);
    }
  };
  using TListes = std::unordered_map<std::uint32_t, std::vector<std::uint32_t>>;
  using TListesParGenre =
      std::unordered_map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::uint32_t>, THacheGenreNumero>;
  // The lists most read (a course's relations, a resource's relations), held at their record
  // number (a number beyond the table's reach goes to the hashed lists).
  using TListesParNumero = TListesParNumeroDe<std::uint32_t>;

  // A father's children: the child numbers its relations name, kept while the father and child
  // relations are unchanged, and those of existing courses among them, taken again from those
  // numbers whenever the course table changed (a course created or deleted).
  struct TFilsDuPere {
    std::uint64_t GenerationRelations = 0;
    std::uint64_t GenerationCours = 0;
    std::vector<std::uint32_t> Inscrits;
    std::vector<std::uint32_t> Existants;
  };
  static constexpr std::uint32_t PorteeFils = 1u << 22;

  void** Cellule(const char* nom);
  // The course table followed: the list of all courses emptied and a new generation of the
  // children existing when it changed.
  void SuivreCours() {
    if (!DeriveesCours.AJour()) {
      Tous.clear();
      ++GenerationCours;
    }
  }
  void ViderRelationsDerivees();
  // After a change of the room relations: the rooms of the groups and the groups of the rooms
  // emptied, and a new generation of those held at the rooms' and groups' numbers.
  void ViderSalles() {
    Salles.clear();
    GroupeSalle.clear();
    ++GenerationGroupesSalles;
  }
  // A room's group read and kept (after the room relations changed when change), out of the
  // path of the groups already kept.
  [[gnu::noinline]] std::uint32_t GroupeDeSalleLu(std::uint32_t salle, bool change);
  // A group's rooms derived, or found in the lists, and kept at the group's number (after the
  // room relations changed when change), out of the path of the rooms already kept.
  [[gnu::noinline]] std::span<const std::uint32_t> SallesDuGroupeLues(std::uint32_t groupe, bool change);
  // The lists read after a change of their tables, or not derived yet: the paths of the
  // lists read through a check of the tables and the list's generation alone are inline.
  [[gnu::noinline]] std::span<const std::uint32_t> CoursFilsDerives(std::uint32_t pere);
  [[gnu::noinline]] std::span<const std::uint32_t> RelationsDuCoursDerivees(std::uint32_t cours);
  [[gnu::noinline]] std::span<const std::uint32_t> RelationsDeRessourceDerivees(std::uint8_t genre,
                                                                                std::uint32_t ressource);
  [[gnu::noinline]] std::span<const TRelationLue> RelationsLuesDerivees(std::uint8_t genre, std::uint32_t ressource);
  // A course read at the course table's stamp e, out of the path of the readings kept at the
  // stamp followed: the table followed to e first when it changed, then the reading kept or
  // read from the table.
  [[gnu::noinline]] bool LireCoursSuivi(std::uint32_t cours, TCoursMoteur& lu, std::uint64_t e);
  // The course table at stamp e followed: the readings of the courses written since the stamp
  // CoursGardesA taken off, or all of them when the table does not know which were.
  void SuivreEcritsCours(std::uint64_t e);
  // The resources' stamps brought up to the course table's stamp e (see SuivreEcritsRessources).
  [[gnu::noinline]] void SuivreEcritsRessourcesA(std::uint64_t e);
  // A course read from its table and kept, out of the path of the readings kept.
  [[gnu::noinline]] bool LireCoursDeLaTable(std::uint32_t cours, TCoursMoteur& lu);
  // A course of a number without a kept reading yet (the readings kept made to reach it, then
  // read from the table) or beyond reach (read and handed out, not kept); enPlace its record.
  [[gnu::noinline]] bool LireCoursSansGarde(std::uint32_t cours, const TypeCours* enPlace, TCoursMoteur& lu);
  // A relation read from its table (stamp e) and kept, out of the path of the readings kept.
  [[gnu::noinline]] bool LireRelationDeLaTable(std::uint32_t relation, TRelationMoteur& lue, std::uint64_t e);
  // A teacher's or room's count read and kept at its table's stamp, out of the path of the
  // counts already kept at that stamp.
  [[gnu::noinline]] std::uint32_t NombreSimultaneLu(std::uint8_t genre, std::uint32_t ressource);
  void* Table(void** cellule) const { return cellule != nullptr ? *cellule : nullptr; }
  // The cell of a table, or for a base without it a cell that holds no table: the reads of
  // the courses and relations kept take the table from their cell without a check of it.
  void** CelluleOuAucune(void** cellule) { return cellule != nullptr ? cellule : &AucuneTable; }

  TNetBase* BaseSource;
  TEmploiDuTempsParSemaine* ParSemaine = nullptr;
  // The cell the course or relation table is read from where the base has none: never set.
  void* AucuneTable = nullptr;
  void** CelluleCours;
  void** CelluleRelations;
  void** CelluleParties;
  void** CelluleDisponibilites;
  void** CelluleLiensCours;
  std::array<void**, NombreGenresMoteur> CellulesRessources{};

  TDerivees DeriveesCours, DeriveesRelationsCours, DeriveesRelations, DeriveesParties, DeriveesGroupes, DeriveesSalles, DeriveesRessources;
  std::vector<std::uint32_t> Tous;
  TListes Parties, SoeursNonLiees, Salles;
  // The lists of the parts emptied when the parts or their links changed.
  void ActualiserParties();
  TListesParNumero ParCours;
  // The parts linked to each part, held at its number: the linked resources' tests ask them
  // for every pair of parts they meet. LieesActualisees reads them once the parts' lists are
  // brought up to date.
  TListesParNumero Liees;
  const std::vector<std::uint32_t>& LieesActualisees(std::uint32_t partie);
  std::vector<TFilsDuPere> Fils;
  std::unordered_map<std::uint32_t, TFilsDuPere> AutresFils;
  std::uint64_t GenerationCours = 1, GenerationRelationsCours = 1;
  std::array<TListesParNumero, NombreGenresMoteur> ParRessource;
  // A course's reading held at its number with the generation of the readings it was read in
  // (0: none, or its record written since), a missing course as all zero; a number beyond
  // reach is read each time. The generation and the reading fill one cache line of 64 bytes
  // and each is held at the start of one: a read touches that line alone (held where the
  // allocation falls, most lay across two).
  struct alignas(64) TCoursGarde {
    std::uint64_t Generation = 0;
    TCoursMoteur Cours;
  };
  static_assert(sizeof(TCoursGarde) == 64 && alignof(TCoursGarde) == 64,
                "a course's kept reading fills one cache line and starts it");
  static constexpr std::uint32_t PorteeCoursGardes = 1u << 22;
  std::vector<TCoursGarde> CoursGardes;
  // CoursGardes' size, taken at each growth: the readings' path compares with it.
  std::size_t NombreCoursGardes = 0;
  // The generation of the readings kept, raised when every one is to be read again; the course
  // table they follow and its stamp when they were last brought up to date (~0: never).
  std::uint64_t GenerationCoursGardes = 1;
  const void* TableCoursGardes = nullptr;
  std::uint64_t CoursGardesA = ~std::uint64_t{0};
  // For each resource of a kind (a number within reach), the stamp of the last change of the
  // course table that wrote a course one of its relations names, as the record of the records
  // written told it; a stamp below RessourcesToutesDepuis is not known for any resource (the
  // table did not know what was written, or a course written names a resource beyond reach).
  // The course table they follow and its stamp when they were brought up to date (~0: never).
  static constexpr std::uint32_t PorteeEcritsParRessource = 1u << 22;
  std::array<std::vector<std::uint64_t>, NombreGenresMoteur> EcritsParRessource;
  // For each resource within reach, the last courses written that one of its relations names
  // (with the stamps of their changes), and the greatest stamp of those no longer held.
  // The stamps noted ascend (a change's stamp is above those of the changes before it), as
  // PourCoursEcritsDeRessource reads them; a stamp noted below the last one marks the record
  // out of order, walked whole from then on.
  struct TDerniersEcrits {
    static constexpr std::uint32_t Places = 16;
    static_assert((Places & (Places - 1)) == 0, "the record's places wrap by a mask");
    std::array<TEcritQo, Places> Ecrits;
    std::uint32_t Nombre = 0, Suivante = 0;
    std::uint64_t Oublies = 0;
    bool Desordonnes = false;
  };
  std::array<std::vector<TDerniersEcrits>, NombreGenresMoteur> DerniersEcritsParRessource;
  std::uint64_t RessourcesToutesDepuis = ~std::uint64_t{0};
  const void* TableRessourcesSuivie = nullptr;
  std::uint64_t RessourcesSuiviesA = ~std::uint64_t{0};
  // A relation's reading held at its number with the stamp of the relation table it was read
  // at (~0: none), a missing relation as number 0; a number beyond reach is read each time.
  struct TRelationGardee {
    std::uint64_t Estampille = ~std::uint64_t{0};
    TRelationMoteur Relation;
  };
  static constexpr std::uint32_t PorteeRelationsGardees = 1u << 22;
  std::vector<TRelationGardee> RelationsGardees;
  // RelationsGardees' size, taken at each growth: the readings' path compares with it.
  std::size_t NombreRelationsGardees = 0;
  // A resource's relations with their readings, derived with its relations.
  std::array<TListesParNumeroDe<TRelationLue>, NombreGenresMoteur> RelationsLues;
  TListesParGenre AutresParRessource, GroupesDe;
  std::map<std::uint32_t, std::vector<TGenreNumeroMoteur>> Composantes;
  std::map<std::uint32_t, std::uint32_t> Classe, GroupeSalle;
  // A room's group held at the room's number with the generation of the room relations it
  // was read in, from which alone it is read (the group is asked for every room of the
  // resources the engine walks); a number beyond reach goes to the map.
  struct TGroupeDeSalle {
    std::uint64_t Generation = 0;
    std::uint32_t Groupe = 0;
  };
  static constexpr std::uint32_t PorteeGroupesSalles = 1u << 22;
  std::vector<TGroupeDeSalle> GroupesParSalle;
  std::uint64_t GenerationGroupesSalles = 1;
  // A group's rooms, a span of its list in Salles, held at the group's number with the same
  // generation (the walk of a group's rooms asks it of each of them, to know whether the room
  // is a group itself); a number beyond reach is looked up in the lists.
  struct TSallesDuGroupe {
    std::uint64_t Generation = 0;
    std::span<const std::uint32_t> Salles;
  };
  std::vector<TSallesDuGroupe> SallesParGroupe;
  // A teacher's or a room's count (index 0 teachers, 1 rooms) held at its number with the
  // change stamp of its kind's table it was read at (~0: none), from which alone it is read
  // (a count comes from its own record: a write of the other kind's table leaves it); a number
  // beyond reach goes to the map, kept with its stamp the same way.
  struct TSimultane {
    std::uint64_t Estampille = ~std::uint64_t{0};
    std::uint32_t Nombre = 1;
  };
  static constexpr std::uint32_t PorteeSimultanes = 1u << 22;
  std::array<std::vector<TSimultane>, 2> SimultanesParNumero;
  std::map<std::pair<std::uint8_t, std::uint32_t>, TSimultane> Simultanes;
  std::array<std::vector<std::uint32_t>, NombreGenresMoteur> ParGenre;
  std::array<bool, NombreGenresMoteur> ParGenreLu{};
};

// The engine's settings of a base: the grid (checked: false and a message outside 1 to 7
// days or 1 to 256 steps a day), the fortnight weeks, the holiday weeks, the worked
// half-days and the half-board window by grid day, and the half-board services when the
// week-by-week layer's grid services give them.
bool LireParametresMoteur(TContexteApplication& contexte, std::int32_t numeroBase, TParametresGrilleMoteur& parametres,
                          std::string* erreur = nullptr);
// The school's weight limits of the base's weights settings block (LimiteMaximale,
// LimiteMatin, LimiteJournee, LimiteApMidi, 32 bits each) into the rules' parameters.
void LireLimitesPoids(const std::array<std::uint8_t, 16>& bloc, TParametresRegles& regles);

}  // namespace brevanor
