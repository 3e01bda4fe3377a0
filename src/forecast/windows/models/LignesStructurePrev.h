#pragma once
// The rows of the forecast structure window and of its print, for one level: one detail row
// per structure, subtotal rows per discipline, sub-subject and subject heading the rows they
// sum, the totals of the needs and the columns' texts. By MEF the rows come from the forecast
// structures of the level; by forecast class from the structures of the level's forecast
// classes, with each subject's headcount counted once per class and MEF. Nothing here writes
// to the base: the rows are rebuilt on every fill.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// The kinds of a row, sorted descending so that a subtotal heads its rows.
enum GenreLigneStructure : std::uint8_t {
  LigneStructureDetail = 0, SousTotalDiscipline = 1, SousTotalSousMatiere = 2, TotalMatiere = 3
};

struct TLigneStructurePrev {
  bool Visible = true;
  std::uint32_t Source = 0;   // the structure; 0 on an added subtotal row
  std::uint32_t Service = 0;  // by class: the service the structure was reached through
  // Positions (from 1) of the subject, sub-subject and discipline in their tables' sorted order,
  // and of the weighting; their records beside them for the texts.
  std::uint32_t Matiere = 0, SousMatiere = 0, Discipline = 0, Ponderation = 0;
  std::uint32_t NumMatiere = 0, NumSousMatiere = 0, NumDiscipline = 0, NumPonderation = 0;
  std::uint8_t Modalite = 0, EstFils = 0, Groupes = 0, Genre = LigneStructureDetail, GenreDuree = 0;
  std::string TexteMef, TexteClasses, Cartouche;
  double Duree = 0, Besoins = 0, BesoinsPonderes = 0;  // days
  std::uint32_t Effectif = 0, Attendu = 0, Nombre = 0;
  std::int32_t Attribue = -1;
  // The MEF met under the row (positions in the MEF codes' order).
  std::set<std::uint32_t> Mefs;
};

class TInfosAffichageStructurePrev {
 public:
  TInfosAffichageStructurePrev(TNetBase* base, bool parClasse);
  virtual ~TInfosAffichageStructurePrev() = default;

  // The level stored, the rows filled, the visibility computed.
  void DefinirNiveau(std::uint32_t niveau);
  std::uint32_t Niveau() const { return NiveauAffiche; }
  // The default state: detail shown or hidden; the visibility computed again.
  void Deployer(bool deploye);
  bool Deploye() const { return ParDefautDeploye; }
  void ViderBascules() { Bascules.clear(); }

  std::size_t NombreLignesVisibles() const;
  // The N-th shown row (from 1); nil when missing.
  const TLigneStructurePrev* Ligne(std::size_t n) const;
  // Every row in walking order (the subtotal heading its rows).
  const std::vector<TLigneStructurePrev>& Lignes() const { return Table; }
  // On a subject total row: the rows of its subject shown or hidden; false on another row.
  bool BasculerGroupe(std::size_t n);
  // The N-th shown row lies under a sub-subject subtotal.
  bool EstDansSousGroupe(std::size_t n) const;

  bool ParClasse() const { return ModeParClasse; }
  bool AvecPonderation() const { return PonderationNonNeutre; }
  double TotalBesoins() const { return Total; }
  double TotalBesoinsPonderes() const { return TotalPondere; }

  virtual bool EstDetail(const TLigneStructurePrev& l) const = 0;
  virtual bool EstNombreExcessif(const TLigneStructurePrev& l) const = 0;

  // The columns' texts.
  virtual std::string TexteMatiere(const TLigneStructurePrev& l) const;
  std::string TexteModalite(const TLigneStructurePrev& l) const;
  virtual std::string TexteDiscipline(const TLigneStructurePrev& l) const;
  std::string TextePonderation(const TLigneStructurePrev& l) const;
  std::string TexteMef(const TLigneStructurePrev& l) const { return l.TexteMef; }
  virtual std::string TexteClasses(const TLigneStructurePrev& l) const = 0;
  virtual std::string TexteEffectif(const TLigneStructurePrev& l) const = 0;
  std::string TexteDureeClasse(const TLigneStructurePrev& l) const { return TexteDureeDuGenre(l, 0); }
  std::string TexteDureeDedoublee(const TLigneStructurePrev& l) const { return TexteDureeDuGenre(l, 1); }
  std::string TexteDureeReduite(const TLigneStructurePrev& l) const { return TexteDureeDuGenre(l, 2); }
  std::string TexteNombreClasses(const TLigneStructurePrev& l) const;
  std::string TexteNombreGroupes(const TLigneStructurePrev& l) const;
  std::string TexteBesoins(const TLigneStructurePrev& l) const;
  std::string TexteBesoinsPonderes(const TLigneStructurePrev& l) const;
  // The subject in the display mode: 0 code, 1 label, 2 code " - " label.
  std::string TexteMatiereSeule(std::uint32_t matiere) const;
  std::string TexteDuree(double jours) const;

  // The structures selected in the list (by class: grouped and ungrouped).
  std::vector<std::uint32_t> Selection;
  std::uint8_t ModeAffichageMatiere = 0;

 protected:
  virtual void Remplir() = 0;
  void Vider();
  void Trier(bool disciplineAvantGenre);
  void CalculerVisibilite();
  std::string TexteDureeDuGenre(const TLigneStructurePrev& l, std::uint8_t genre) const;
  // The positions (from 1) of a record in its table's sorted order; 0 when missing.
  std::uint32_t RangMatiere(std::uint32_t matiere) const;
  std::uint32_t RangDiscipline(std::uint32_t discipline) const;
  std::uint32_t RangPonderation(std::uint32_t ponderation) const;
  std::uint32_t RangMEF(std::uint32_t mef) const;
  // The weighting's coefficient, the flag raised when it is not the neutral one.
  double Coefficient(std::uint32_t ponderation);
  void AjouterAuxTotaux(const TLigneStructurePrev& l) {
    Total += l.Besoins;
    TotalPondere += l.BesoinsPonderes;
  }

  TNetBase* Base = nullptr;
  std::uint32_t NiveauAffiche = 0;
  std::vector<TLigneStructurePrev> Table;

 private:
  bool ModeParClasse = false;
  bool ParDefautDeploye = true;
  bool PonderationNonNeutre = false;
  double Total = 0, TotalPondere = 0;
  std::set<std::uint32_t> Bascules;  // structures whose visibility differs from the default
};

// By MEF: the forecast structures of the level.
class TInfosAffichageStructureMefPrev : public TInfosAffichageStructurePrev {
 public:
  explicit TInfosAffichageStructureMefPrev(TNetBase* base) : TInfosAffichageStructurePrev(base, false) {}
  bool EstDetail(const TLigneStructurePrev& l) const override { return l.Source != 0; }
  // A detail counted in classes whose number is above the level's classes.
  bool EstNombreExcessif(const TLigneStructurePrev& l) const override;
  std::string TexteMatiere(const TLigneStructurePrev& l) const override;
  std::string TexteDiscipline(const TLigneStructurePrev& l) const override { return l.Cartouche; }
  std::string TexteClasses(const TLigneStructurePrev&) const override { return {}; }
  std::string TexteEffectif(const TLigneStructurePrev& l) const override;
  std::uint32_t NombreClassesNiveau() const { return ClassesDuNiveau; }

 protected:
  void Remplir() override;

 private:
  void AjouterSousTotaux();
  void Cartouches();
  std::uint32_t ClassesDuNiveau = 0;
};

// By forecast class: the structures of the level's forecast classes, each subject's headcount
// attributed once per class and MEF.
class TInfosAffichageStructureClassePrev : public TInfosAffichageStructurePrev {
 public:
  explicit TInfosAffichageStructureClassePrev(TNetBase* base) : TInfosAffichageStructurePrev(base, true) {}
  bool EstDetail(const TLigneStructurePrev& l) const override { return l.Genre == LigneStructureDetail; }
  // A detail whose number is above its structure's maximum (its computed number: whole class
  // its classes, split 2, reduced its headcount over its smallest group size rounded up).
  bool EstNombreExcessif(const TLigneStructurePrev& l) const override;
  std::string TexteMatiere(const TLigneStructurePrev& l) const override;
  std::string TexteClasses(const TLigneStructurePrev& l) const override { return l.TexteClasses; }
  std::string TexteEffectif(const TLigneStructurePrev& l) const override;

  // The selected structures can be merged into one alignment; they are all alignments (some
  // selected).
  bool PeutRegrouper() const;
  bool PeutDegrouper() const;

 protected:
  void Remplir() override;

 private:
  // What the attribution reads of a structure: its services with their class, headcount and
  // MEF, its classes in class order, its MEF, its headcount and whether it is global.
  struct TServiceVu {
    std::uint32_t Service = 0, Classe = 0;
    std::int32_t Effectif = 0;
    std::set<std::uint32_t> Mefs, Relations;
  };
  struct TStructureVue {
    std::vector<TServiceVu> Services;
    std::vector<std::uint32_t> Classes;
    std::set<std::uint32_t> Mefs;
    std::int32_t Effectif = 0;
    bool Global = false;
    bool Alignement() const { return Services.size() > 1; }
  };
  const TStructureVue& Vue(std::uint32_t structure);
  void AttribuerEffectifs();
  void AjouterSousTotaux();
  std::map<std::uint32_t, TStructureVue> Vues;  // read once per fill
};

}  // namespace brevanor
