#pragma once
// The context of a course constraint set: what is evaluated (course, duration, parentage,
// weeks, single place, resource, replacement), the hindering course being applied, and the
// scratch the constraints leave per evaluation (per-day half-day information, occupation
// domains of the hindering courses, the subjects of the evaluated resource). Scratch shared
// with a copy is held by reference count: releasing it through one context never leaves the
// other with a dangling view.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/constraints/Contraintes.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"

namespace brevanor {

class TMasqueCours;
struct TEtatEvaluation;

// The course bits of the option byte.
enum : std::uint8_t {
  EvaluerRessources = 1,
  GarderDomainesGenants = 2,
  AvecDiagnostics = 4,
  PlaceUnique = 8,
  Remplacement = 16,
  ValeursSansFiltre = 32,
};

// The occupation domains of the hindering courses: per entry (course, kind, resource,
// unique), one week set per place of a day. Reset in place.
class TDomainesGenants {
 public:
  struct TCle {
    std::uint32_t Cours = 0;
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    auto operator<=>(const TCle&) const = default;
  };
  static constexpr std::uint32_t Absent = 0xFFFFFFFFu;
  // A key's answer kept by its asker: the domain's index (Absent: not recorded) and the state
  // of the table it holds for. Domains are only added between two emptyings, never moved: an
  // answer found holds for the generation (the table's making or last emptying), one not found
  // until the next insertion. Both stamps are numbers no other table, emptying or insertion
  // ever had (0: never read).
  struct TRepere {
    std::uint64_t Etat = 0;
    std::uint32_t Indice = Absent;
  };
  explicit TDomainesGenants(std::uint32_t placesParJour);
  void Vider();
  // A new entry's domain (all empty), to fill before Inserer.
  std::span<TMotSemaines> Nouveau();
  // Inserts the last new domain under the key; false (and the domain dropped) when the key exists.
  bool Inserer(const TCle& cle);
  // The domain of the key, empty when not recorded.
  std::span<const TMotSemaines> Chercher(const TCle& cle) const { return DomaineA(IndiceDe(cle)); }
  // Whether the mark still gives the answer of a search.
  bool Repond(const TRepere& repere) const {
    return repere.Etat == (repere.Indice == Absent ? Etat : Generation);
  }
  // The mark of the key searched now.
  void Reperer(const TCle& cle, TRepere& repere) const {
    repere.Indice = IndiceDe(cle);
    repere.Etat = repere.Indice == Absent ? Etat : Generation;
  }
  // Marks the key's domain when it is the one the last insertion recorded (else leaves the mark).
  void ReperesDernier(const TCle& cle, TRepere& repere) const {
    if (DernierInsere && DerniereCle == cle) repere = {Generation, IndiceDernier};
  }
  std::span<const TMotSemaines> DomaineA(std::uint32_t indice) const {
    if (indice == Absent) return {};
    return {Domaines.data() + indice, PlacesParJour};
  }
  std::size_t Nombre() const { return NombreCles; }

 private:
  // A slot of the keys' index: a key and its domain's index in Domaines, held when its mark is
  // the current one (an emptying takes a new mark, so that every slot is free again at once).
  struct TCase {
    TCle Cle;
    std::uint32_t Indice = 0;
    std::uint32_t Marque = 0;
  };
  std::uint32_t IndiceDe(const TCle& cle) const;
  // The key's first slot: the index is a power of two of slots, searched on from there.
  std::size_t Position(const TCle& cle) const {
    const std::uint64_t x = (std::uint64_t{cle.Cours} << 32 | cle.Ressource) ^ (std::uint64_t{cle.Genre} << 56);
    return static_cast<std::size_t>((x * 0x9E3779B97F4A7C15ull) >> Decalage);
  }
  void Agrandir();
  // Domaines grown (doubled, at least to Longueur), out of Nouveau's path.
  void Etendre();

  std::uint32_t PlacesParJour;
  // The keys' index, never more than half full; open addressing, searched slot after slot.
  std::vector<TCase> Cases;
  std::uint32_t Decalage = 64;  // 64 minus the power of two of Cases' size
  std::uint32_t MarqueCourante = 1;
  std::uint32_t NombreCles = 0;
  // The domains one after another: the first Longueur words are the table's, the others kept
  // from former domains (never read).
  std::vector<TMotSemaines> Domaines;
  std::uint32_t Longueur = 0;
  std::uint32_t Dernier = 0;
  std::uint64_t Generation = 0;  // taken at the making and at each emptying
  std::uint64_t Etat = 0;        // taken then and at each insertion
  // The last insertion's key and domain, when the last Inserer inserted.
  bool DernierInsere = false;
  TCle DerniereCle;
  std::uint32_t IndiceDernier = 0;
};

// The lunch window of one day and week (the afternoon's start, the morning's end), kept apart
// from the lists so that a day's windows lie together in a few lines.
struct TFenetreDJ {
  std::uint32_t DebutFenetre = 0, FinFenetre = 0;
};
// The split records of one day and week (filled by the half-board rules).
struct TypeInfoDJ {
  std::vector<std::array<std::uint32_t, 2>> Fenetres;
  std::vector<std::array<std::uint32_t, 9>> Repartitions;
};
void AjouterRepartitions(std::array<std::uint32_t, 9>& a, const std::array<std::uint32_t, 9>& b);

class TContexteContraintesCours : public TContexteContraintes {
 public:
  TContexteContraintesCours(const TParametresGrilleMoteur& parametres, ISourceCours& source, TEtatEvaluation& etat,
                            const TServicesContraintes* services = nullptr);
  ~TContexteContraintesCours() override;

  // The inherited copy, then the course fields; the scratch shared with the source.
  void Copier(const TContexteContraintes& source) override;
  // True when the course is not a father, or when its occupation is homogeneous.
  bool CoursARepartir(std::uint32_t cours) override;

  void ViderInfosDJ();
  void ViderZoneTravail() { ZoneTravail.fill({}); }
  // An empty table of hindering domains (the former one kept for a copy that shares it).
  void ReinitialiserDomainesGenants();
  void LibererDomainesGenants() { Domaines.reset(); }
  bool AvecDomainesGenants() const { return Domaines != nullptr; }
  // Records the occupation of hindering course `cours` for the relation's resource.
  void EnregistrerDomaineGenant(std::uint32_t cours, const TRelationMoteur& relation, bool calculPrepare);
  // The evaluated course's children as a registration reads them (length, period, place);
  // none when a registration notes the evaluated course's own length and period.
  struct TFilsEvalue {
    std::uint32_t Duree = 0;
    std::uint32_t Place = 0;
    std::uint8_t Periode = 0;
  };
  void LireFilsEvalue(std::vector<TFilsEvalue>& fils);
  // Reads the evaluated course's children once for the registrations of one filter (the base,
  // the evaluated course and the option bits do not change while a resource's rules run).
  void PreparerEnregistrements() { LireFilsEvalue(FilsEvaluePrepares); }
  // The same registration after PreparerEnregistrements, with the children read then and, when
  // given, `lu` as the read of `cours` (the caller's read of it from the same base).
  void EnregistrerDomaineGenantPrepare(std::uint32_t cours, const TRelationMoteur& relation, bool calculPrepare,
                                       const TCoursMoteur* lu) {
    Enregistrer(cours, relation, calculPrepare, lu, FilsEvaluePrepares);
  }
  // Looks up the entry of the hindering course for the relation's resource; the key course
  // is the course itself when it has the evaluated course's father (both possibly none) or
  // no father, else its father.
  bool ChercherDomaineGenant(const TCoursMoteur& genant, const TRelationMoteur& relation);
  // The same lookup for entry `i` of the hindering courses read (GenantsLus), its answer kept
  // with the entry and searched again only when the table changed in a way that can alter it.
  // In line in the walks of the courses in the way, one ask per course.
  [[gnu::always_inline]] bool ChercherDomaineGenantLu(std::size_t i) {
    // An empty table (an evaluation that records none) answers without the mark.
    if (Domaines == nullptr || Domaines->Nombre() == 0) {
      DomaineTrouve = {};
      return false;
    }
    TGenantLu& lu = GenantsLus[i];
    if (lu.PereDomaine != CoursPere || !Domaines->Repond(lu.Domaine)) {
      lu.PereDomaine = CoursPere;
      Domaines->Reperer({CleDomaineGenant(lu.Cours), lu.Relation.Genre, lu.Relation.Ressource}, lu.Domaine);
    }
    DomaineTrouve = Domaines->DomaineA(lu.Domaine.Indice);
    return !DomaineTrouve.empty();
  }
  // After EnregistrerDomaineGenant for entry `i`'s key: the entry's answer is the domain just
  // recorded.
  void GarderDomaineEnregistre(std::size_t i) {
    TGenantLu& lu = GenantsLus[i];
    if (Domaines == nullptr) return;
    lu.PereDomaine = CoursPere;
    Domaines->ReperesDernier({CleDomaineGenant(lu.Cours), lu.Relation.Genre, lu.Relation.Ressource}, lu.Domaine);
  }
  std::span<const TMotSemaines> DomaineGenantCourant() const { return DomaineTrouve; }
  std::uint32_t CleDomaineGenant(const TCoursMoteur& genant) const {
    if (genant.CoursPere == CoursPere || genant.Parente != ParenteFils || genant.CoursPere == 0) return genant.Numero;
    return genant.CoursPere;
  }

  // A course's place: a child's is its father's plus its own (outside the potential weeks), the
  // father read out of line.
  std::uint32_t PlaceCours(const TCoursMoteur& c) const {
    if (SemainesPotentielles || c.Parente != ParenteFils) return c.Place;
    return PlaceCoursFils(c);
  }
  std::uint32_t PlaceCoursFils(const TCoursMoteur& c) const;
  TMotSemaines SemainesCours(const TCoursMoteur& c) const {
    return SemainesPotentielles ? c.DomainePotentiel : c.DomaineCours;
  }
  bool PlaceAdmise(std::uint32_t place) const { return (Indicateurs & PlaceUnique) == 0 || place == Place; }
  bool JourAdmis(std::uint32_t jour) const { return (Indicateurs & PlaceUnique) == 0 || jour == JourPlace; }
  bool JourDePlaceAdmis(std::uint32_t place) const {
    return (Indicateurs & PlaceUnique) == 0 || place / Grille.PlacesParJour == JourPlace;
  }

  ISourceCours& Source() const { return *SourceCours; }
  TEtatEvaluation& Etat() const { return *EtatEvaluation; }
  const TParametresGrilleMoteur& Parametres() const { return *ParametresGrille; }
  const TServicesContraintes* Services() const { return ServicesJeu; }
  std::vector<std::uint32_t>& Matieres() { return *MatieresPartagees; }

  std::uint8_t GenreLien = 0;
  std::uint32_t CoursPere = 0;
  std::uint8_t Periode = 0;
  std::uint32_t JourPlace = 0;
  TMotSemaines SemainesPlace = 0;
  std::uint32_t Site = 0;
  bool SemainesPotentielles = false;
  std::shared_ptr<TMasqueCours> Masque;  // of the resource being evaluated (none between resources)
  std::uint32_t NombreOccurrences = 0;
  // A new number at each evaluation of a course's places and at each copy of a context: what a
  // rule derives from the course and the base alone holds for all the resources of one number
  // (nothing is written while a course is evaluated).
  std::uint64_t NumeroEvaluation = 0;
  // The room group whose rules (group 4) run around the evaluated room; 0 otherwise.
  std::uint32_t GroupeDeSallesCourant = 0;
  std::uint8_t Octet = 0;
  std::shared_ptr<const std::vector<std::uint32_t>> CoursIgnores;  // sorted; none: no ignore list
  TMotSemaines SemainesIgnorees = 0;
  // Room number to capacity (the grid's variant), emptied after each evaluation.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> CapacitesSalles;
  bool AvecCapacitesSalles = false;
  // The lunch-service records: 7 days x 52 weeks of three words, day-major.
  std::array<std::array<std::uint32_t, 3>, 364> ZoneTravail{};
  // Both tables indexed day * 52 + week - 1 (day 0 to 6, week 1 to 52); a day above 6 or a
  // week outside 1 to 52 has no entry.
  std::array<TypeInfoDJ, 364> InfosDJ;
  std::array<TFenetreDJ, 364> FenetresDJ{};
  TypeInfoDJ* InfoDJ(std::uint32_t jour, std::int32_t semaine) {
    return jour <= 6 && semaine >= 1 && semaine <= 52 ? &InfosDJ[jour * 52 + static_cast<std::uint32_t>(semaine - 1)]
                                                      : nullptr;
  }
  TFenetreDJ* FenetreDJ(std::uint32_t jour, std::int32_t semaine) {
    return jour <= 6 && semaine >= 1 && semaine <= 52
               ? &FenetresDJ[jour * 52 + static_cast<std::uint32_t>(semaine - 1)]
               : nullptr;
  }
  // The windows the day information's rule last wrote, day by day (the weeks given the window),
  // with the window itself (the afternoon's start, the morning's end), every list then empty;
  // true in Gardees until any other write of the table, which calls MarquerInfosDJ.
  struct TFenetresEcritesDJ {
    std::array<TMotSemaines, 7> Semaines{};
    std::uint32_t Debut = 0, Fin = 0;
    bool Gardees = false;
  };
  TFenetresEcritesDJ FenetresEcritesDJ;
  // Any write of InfosDJ other than the day information's rule's calls it.
  void MarquerInfosDJ() { FenetresEcritesDJ.Gardees = false; }
  // The hindering course and relation being applied by an indirect rule: those of the list's
  // entry the walk is at (DesignerGenant, read in place), or those held here (PoserGenant, or
  // written through CoursGenantTenu and RelationGenanteTenue then designated by TenirGenant).
  const TCoursMoteur& CoursGenant() const { return *Genant.Cours; }
  const TRelationMoteur& RelationGenante() const { return *Genant.Relation; }
  void DesignerGenant(const TCoursMoteur& cours, const TRelationMoteur& relation) {
    Genant.Cours = &cours;
    Genant.Relation = &relation;
  }
  void PoserGenant(const TCoursMoteur& cours, const TRelationMoteur& relation) {
    Genant.CoursTenu = cours;
    Genant.RelationTenue = relation;
    TenirGenant();
  }
  void TenirGenant() { DesignerGenant(Genant.CoursTenu, Genant.RelationTenue); }
  TCoursMoteur& CoursGenantTenu() { return Genant.CoursTenu; }
  TRelationMoteur& RelationGenanteTenue() { return Genant.RelationTenue; }
  // The hindering courses of the resource being evaluated, read once for all its rules (the
  // base does not change while a resource's rules run): the list they were read for and, entry
  // by entry, what its relation and course read gave.
  struct TGenantLu {
    TRelationMoteur Relation;
    TCoursMoteur Cours;
    bool RelationLue = false;
    bool CoursLu = false;
    // The answer of the domain table (ChercherDomaineGenantLu) and the evaluated course's
    // father it was keyed with.
    TDomainesGenants::TRepere Domaine;
    std::uint32_t PereDomaine = 0;
  };
  // The entries read for the list, or none when they were read for another one. They are the
  // first entries: the gathering may leave slots past them, written over by a later list.
  std::span<const TGenantLu> GenantsLusDe(std::span<const std::uint32_t> genants) const {
    if (genants.data() != ListeGenantsLus.data() || genants.size() != ListeGenantsLus.size() ||
        GenantsLus.size() < genants.size())
      return {};
    return std::span<const TGenantLu>(GenantsLus).first(genants.size());
  }
  std::span<const std::uint32_t> ListeGenantsLus;
  std::vector<TGenantLu> GenantsLus;
  // The evaluated course as read at the start of the evaluation.
  TCoursMoteur CoursEvalue;
  // The settings of the evaluated resources as their rules last read them (ParametresRessourceEvaluee),
  // each kept with the state of the tables it was read from: the rules of one resource, and its
  // later evaluations, share one read, taken again once a table changed. Not copied: a copy
  // reads its own.
  TParametresRessourcesGardes ParametresRessourceLus;
  // The pass over a group (PassageGroupe) whose first read of the settings found the tables
  // with a state, and the resource it read: the pass's later rules take the resource's slot
  // of ParametresRessourceLus without asking the state again (0: none). Not copied.
  std::uint64_t PassageParametresLus = 0;
  std::uint8_t GenreParametresLus = 0;
  std::uint32_t NumeroParametresLus = 0;

 private:
  // The course and relation in the way designated, and those held. A copy holds what the
  // copied context designates and designates its own.
  struct TGenantDesigne {
    TCoursMoteur CoursTenu;
    TRelationMoteur RelationTenue;
    const TCoursMoteur* Cours = &CoursTenu;
    const TRelationMoteur* Relation = &RelationTenue;
    TGenantDesigne() = default;
    TGenantDesigne(const TGenantDesigne& o) : CoursTenu(*o.Cours), RelationTenue(*o.Relation) {}
    TGenantDesigne& operator=(const TGenantDesigne& o) {
      const TCoursMoteur c = *o.Cours;
      const TRelationMoteur r = *o.Relation;
      CoursTenu = c;
      RelationTenue = r;
      Cours = &CoursTenu;
      Relation = &RelationTenue;
      return *this;
    }
  };
  TGenantDesigne Genant;
  void Enregistrer(std::uint32_t cours, const TRelationMoteur& relation, bool calculPrepare, const TCoursMoteur* lu,
                   std::span<const TFilsEvalue> filsEvalue);
  void EnregistrerUn(const TCoursMoteur& h, bool calculPrepare, std::span<const TFilsEvalue> filsEvalue,
                     std::span<TMotSemaines> domaine);

  ISourceCours* SourceCours;
  TEtatEvaluation* EtatEvaluation;
  const TParametresGrilleMoteur* ParametresGrille;
  const TServicesContraintes* ServicesJeu;
  std::shared_ptr<TDomainesGenants> Domaines;
  std::shared_ptr<std::vector<std::uint32_t>> MatieresPartagees;
  std::span<const TMotSemaines> DomaineTrouve;
  std::vector<TFilsEvalue> FilsEvaluePrepares;
};

}  // namespace brevanor
