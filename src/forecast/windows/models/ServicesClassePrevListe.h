#pragma once
// The service list of a forecast class: one row per father service, each followed by its
// children in the order of their own subjects, the father groups ordered on the sort column's
// value of the father, then on its subject. The cell texts and background kinds of the eleven
// columns, and the editors and actions (switch, detail into children, delete children), each one
// user action in one base transaction through the service orders; a refusal beeps and shows its
// message. A switched-off father's rows take only the switch; consultation edits nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forecast/windows/models/EditionDetailMEF.h"

namespace brevanor {

class TNetBase;

// The columns, in the list's order.
enum : std::uint8_t {
  ColSCPActive = 0, ColSCPMatiere, ColSCPModalite, ColSCPDiscipline, ColSCPEffectif, ColSCPDureeClasse,
  ColSCPDureeReduite, ColSCPDureeDedoublee, ColSCPPonderation, ColSCPEffectifReduit, ColSCPDureeEleve,
  NombreColonnesSCP
};
inline constexpr const char* IdentifiantsColonnesSCP[NombreColonnesSCP] = {
    "ColActive",      "ColMatiere",      "ColModaliteDElection", "ColDiscipline",     "ColEffectif", "ColDureeClasse",
    "ColDureeReduite", "ColDureeDedoublee", "ColPonderation",     "ColEffectifReduit", "ColDureeEleve"};
// The column of an identifier (NombreColonnesSCP when none).
std::uint8_t NumeroColonneSCP(std::string_view identifiant);
// The sort type of a column: "ColMatiere" 1, "ColModaliteDElection" 2, "ColDiscipline" 3,
// "ColEffectif" 4, "ColDureeClasse" 5, "ColDureeDedoublee" 6, "ColPonderation" 7,
// "ColDureeReduite" 8, "ColEffectifReduit" 9, "ColDureeEleve" 10, any other 0 (activation).
std::uint8_t TriDeColonneSCP(std::string_view identifiant);

// The background of a cell: the list's normal one, the skin's third colour (a father's subject,
// a row with children), the skin's list background (switched-off rows, computed columns).
enum class TFondSCP : std::uint8_t { Normal, Pere, Inactif };

struct TLigneServiceClassePrev {
  std::uint32_t Service = 0;
  std::uint32_t ServicePere = 0;
  std::uint32_t PositionClasse = 0;
  // The father's sort value and subject rank, compared as a pair.
  std::pair<std::uint64_t, std::uint32_t> Cle{};
  std::uint32_t PositionMatiere = 0;
  bool AvecFils = false;
  bool EstPere() const { return Service == ServicePere; }
};

class TInfosAffichageServiceClassePrev {
 public:
  TInfosAffichageServiceClassePrev(TNetBase* base, IServicesDetailMEF* services);

  // The services of that forecast class only, rows rebuilt.
  void SetClassePrev(std::uint32_t classe);
  const std::vector<std::uint32_t>& Classes() const { return ClassesListees; }
  void Remplir();
  // The rows ordered again on that sort type (not rebuilt).
  void SetTri(std::uint8_t tri);
  std::uint8_t GetTri() const { return Tri; }
  std::size_t NombreLignes() const { return Lignes.size(); }
  // The row at a display position (from 1); nil outside.
  const TLigneServiceClassePrev* Ligne(std::size_t position) const;

  // The selected services (the window fills it from the list's rows).
  std::vector<std::uint32_t> Selection;

  std::string TexteCellule(const TLigneServiceClassePrev& ligne, std::uint8_t colonne) const;
  std::string GetDiscipline(const TLigneServiceClassePrev& ligne) const;
  // The headcount is above the class's total headcount.
  bool EffectifEnRouge(const TLigneServiceClassePrev& ligne) const;
  TFondSCP Fond(const TLigneServiceClassePrev& ligne, std::uint8_t colonne) const;
  // The father of the row is switched on.
  bool PereActif(const TLigneServiceClassePrev& ligne) const;

  // The editors; each answers whether the base changed (the window then rebuilds its rows).
  // The switch of a father row (a switched-off service leaves the selection empty).
  bool BasculerActif(const TLigneServiceClassePrev& ligne);
  // A child row's subject from the subject chooser.
  bool EditerMatiere(const TLigneServiceClassePrev& ligne);
  // A row without children: its election mode, discipline and weighting from their choosers,
  // its headcount typed (empty refused), a duration (0 class, 1 reduced, 2 split) chosen.
  bool EditerModalite(const TLigneServiceClassePrev& ligne);
  bool EditerDiscipline(const TLigneServiceClassePrev& ligne);
  bool EditerPonderation(const TLigneServiceClassePrev& ligne);
  bool EditerEffectif(const TLigneServiceClassePrev& ligne, const TSaisieCellule& saisie);
  bool EditerDuree(const TLigneServiceClassePrev& ligne, std::uint8_t genre);
  // A father row: two children when it has none, else one more.
  bool Detailler(const TLigneServiceClassePrev& ligne);
  // After the question (one service or several), the selected children deleted (fathers
  // skipped); true when one was deleted.
  bool SupprimerSelection();

 private:
  IServicesDetailMEF& Servir() { return Services != nullptr ? *Services : Defaut; }
  bool Consultation();
  // Not in consultation, a father switched on, and (unless allowed) a row without children.
  bool Editable(const TLigneServiceClassePrev& ligne, bool avecFils = false);
  // The field order of that name on the row's service with the value, in one transaction.
  bool Modifier(const TLigneServiceClassePrev& ligne, const char* ordre,
                const std::function<void(TOrdreDBReseauModal*)>& valeur);
  bool Appliquer(const std::function<bool(TResultatParCode**)>& travail);
  void CalculerCles();

  TNetBase* Base;
  IServicesDetailMEF* Services;
  IServicesDetailMEF Defaut;
  std::uint8_t Tri = 0;
  std::vector<std::uint32_t> ClassesListees;
  std::vector<TLigneServiceClassePrev> Lignes;
};

// The codes of the MEF reached through the service's subject-MEF relations, in the MEF codes'
// order, joined by ", "; empty without relations.
std::string CodesMEFsDeServiceClassePrev(TNetBase* base, std::uint32_t service);

}  // namespace brevanor
