#pragma once
// The service preparation table: for the classes selected in the class display, their forecast
// services with their hours, alike mother services of different classes shown once (a row per
// group of identical mothers, the k-th daughters of those mothers making the rows below it),
// filed under a header row per MEF and one common header for the rows of several MEF. The
// table is rebuilt whole after every change; its keys follow the column the list is sorted on.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// The columns of the preparation list; a column's sort type is its index here.
inline constexpr std::size_t NombreColonnesPreparation = 10;
inline constexpr std::uint8_t ColPrepActivation = 0, ColPrepMatiere = 1, ColPrepModalite = 2, ColPrepDureeEleve = 3,
                              ColPrepDureeClasse = 4, ColPrepDureeReduite = 5, ColPrepDureeDedoublee = 6,
                              ColPrepPonderation = 7, ColPrepNombreCours = 8, ColPrepDureeCours = 9;
extern const std::array<const char*, NombreColonnesPreparation> IdentifiantsColonnesPreparation;
// The column's index; NombreColonnesPreparation for a name of no column.
std::uint8_t NumeroColonnePreparation(const std::string& nom);

struct TLignePreparation {
  std::uint32_t Numero = 0;  // the row's own number, from 1
  bool Visible = true;
  bool EstPere = false;  // a mother row or a header row
  bool EnAlignement = false;
  bool Actif = true;
  std::array<std::uint32_t, 3> Cle{};
  std::uint32_t PositionMEF = 0;  // the MEF's rank in the code index; 0: the common section
  std::uint32_t MEF = 0;
  std::uint32_t Effectif = 0;
  std::uint32_t LigneMere = 0;  // a mother row holds its own number; 0 on header rows
  std::uint32_t NombreDeGroupes = 0;
  std::uint32_t NombreDeFils = 0;
  std::uint32_t PositionMatiere = 0;  // 0 marks a header row
  std::uint32_t Matiere = 0;
  double DureeEleve = 0, DureeReduite = 0, DureeDedoublee = 0, DureeClasse = 0;
  std::uint32_t NombreCours = 0;
  std::uint32_t Ponderation = 0;
  std::uint8_t ModaliteDElection = 0;
  std::set<std::uint32_t> Services;  // the first service is the smallest
  std::vector<std::int32_t> DureesCours;  // minutes of one course, per course line
  std::vector<bool> PeriodesCours;        // per course line: not taught every week

  bool EstEntete() const { return PositionMatiere == 0; }
  bool EstMere() const { return EstPere && !EstEntete(); }
  std::uint32_t PremierService() const { return Services.empty() ? 0 : *Services.begin(); }
};

class TTablePreparation {
 public:
  explicit TTablePreparation(TNetBase* base) : Base(base) {}
  // The display order points into the rows.
  TTablePreparation(const TTablePreparation&) = delete;
  TTablePreparation& operator=(const TTablePreparation&) = delete;

  // The rows of the classes' forecast services (the classes as the class display selected
  // them), then the keys of the column.
  void Remplir(const std::vector<std::uint32_t>& classes, bool afficherDesactives, const std::string& colonneTri);
  void Vider();
  // Every mother and header row's key from the column (a name of no column: all zero); every
  // daughter takes its mother's.
  void CalculerCles(const std::string& colonneTri);
  // The visible rows: all of them while the switched-off services are shown.
  std::size_t NombreLignes() const;
  const std::vector<TLignePreparation>& Lignes() const { return Table; }
  // The rows in display order (visible first, by MEF, key, mother, mother before daughters).
  const std::vector<const TLignePreparation*>& Affichees() const { return Ordre; }
  // The row at display position p (from 1); nil beyond.
  const TLignePreparation* LigneAffichee(std::size_t p) const;
  // The row's activity and its alignment mark (cleared with it).
  void ModifierActif(std::uint32_t numero, bool actif);

  // Texts of a row.
  std::string TexteEntete(const TLignePreparation& l) const;
  std::string TexteMatiere(const TLignePreparation& l) const;
  static std::string TexteModalite(const TLignePreparation& l);
  std::string TexteDureeEleve(const TLignePreparation& l) const;
  std::string TexteDureeClasse(const TLignePreparation& l) const;
  std::string TexteDureeReduite(const TLignePreparation& l) const;
  std::string TexteDureeDedoublee(const TLignePreparation& l) const;
  std::string TextePonderation(const TLignePreparation& l) const;
  std::string TexteDureesCours(const TLignePreparation& l) const;  // "-" without a course line
  std::string TexteNombreCours(const TLignePreparation& l) const;  // "-" for 0

  std::size_t NombreClasses() const { return Classes; }

 private:
  void AjouterEntete(std::uint32_t positionMEF);
  void AjouterGroupeEtFilles(const std::vector<std::uint32_t>& groupe);
  std::uint32_t AjouterLigneGroupe(const std::set<std::uint32_t>& groupe, std::uint32_t mere);
  void Ordonner();
  std::string TexteDuree(double duree, bool memeZero) const;

  TNetBase* Base;
  bool AfficherDesactives = true;
  std::size_t Classes = 0;
  std::vector<TLignePreparation> Table;
  std::vector<const TLignePreparation*> Ordre;
};

// Two forecast services grouped on one row: same switch, subject, number of daughters,
// election mode, durations (shared tolerance) and weighting, different classes, equal course
// compositions, and daughters pairwise identical in record order.
bool ServicesPrevisionnelsIdentiques(TNetBase* base, std::uint32_t a, std::uint32_t b);
// The four line tables of the two services' courses equal (a service without course: empty
// lines); durations within the shared tolerance.
bool CompositionsCoursPrevisionnelsEgales(TNetBase* base, std::uint32_t a, std::uint32_t b);
// The MEF of the class: each code, with "/" and its second code when it has one, joined by ", ".
std::string TexteMEFsClasse(TNetBase* base, std::uint32_t classe);

// The preparation window's needed width for the width class (1 to 7), and its columns' widths.
int TailleNecessairePreparation(std::uint8_t niveauLargeur);
std::array<int, NombreColonnesPreparation> LargeursColonnesPreparation(std::uint8_t niveauLargeur);

}  // namespace brevanor
