#pragma once
// The replacements summary print, without its window: what it reads of the replacements
// summary (its lines for a set of teachers, their six durations and the column totals), its
// options and their bag, the column set they choose, the rows of one run (a list of every
// chosen teacher with the grand total, or one attestation block per teacher with its page
// rules) and the column-list printable drawing them under two header rows with group cells.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/Duree.h"
#include "print/framework/RapportListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TProprietes;

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpRecapitulatifRemplacement = "TFicheImpRecapitulatifRemplacement";

// The six stored durations of a summary line, in column order.
inline constexpr std::size_t NombreDureesRemplacement = 6;  // P1, P2, Etab, Autre, total, weighted total
using TDureesRemplacement = std::array<TDuree, NombreDureesRemplacement>;

// A summary line: a teacher's total line or one replacement done by the teacher.
struct TLigneRecapRemplacement {
  std::uint32_t Professeur = 0;
  bool Total = false;
  std::string Place;  // the replaced slot: "dd/mm de <start> à <end>"
  std::string MatiereRemplacant, Ponderation;  // the replacing course's subject and weighting name
  std::string MatiereRemplace, ProfesseursRemplace, ClassesRemplace, SallesRemplace;  // the replaced course's
  TDureesRemplacement Durees{};
};

// The replacements summary of the summary display; the absences and replacements implement it.
class IRecapitulatifRemplacement {
 public:
  virtual ~IRecapitulatifRemplacement() = default;
  virtual double PremiereDate() const = 0;
  virtual double DerniereDate() const = 0;
  // The display's current level of detail (2: every teacher detailed).
  virtual std::int32_t NiveauDetail() const = 0;
  // The summary's lines replaced by those of the teachers at that level of detail.
  virtual void Calculer(const std::vector<std::uint32_t>& professeurs, std::int32_t niveau) = 0;
  // The lines shown, and line n (from 1) in the summary's order; false when there is none.
  virtual std::int32_t NombreLignes() const = 0;
  virtual bool Ligne(std::int32_t n, TLigneRecapRemplacement& ligne) const = 0;
  virtual TDureesRemplacement Totaux() const = 0;
  // The summary display shows its summary again.
  virtual void ActualiserAffichage() = 0;
};

// Where the print finds the summary display's summary: installed by the program with its daily
// windows (empty, or nil: none shown).
using TSourceRecapitulatifRemplacement = std::function<IRecapitulatifRemplacement*()>;
TSourceRecapitulatifRemplacement& SourceRecapitulatifRemplacement();

// ---- Options

inline constexpr std::uint32_t ChoixRecapListe = 0, ChoixRecapAttestation = 1;

struct TOptionsRecapRemplacement {
  std::uint32_t ChoixImp = ChoixRecapListe;
  bool UnProfesseurParPage = false, ImprimerSignature = false, ImprimerTypeRemplacement = true, ImprimerSalle = false,
       ImprimerPonderation = false;
  bool Attestation() const { return ChoixImp == ChoixRecapAttestation; }
};

// The options of the choice from its bag with the choice's defaults (in the list, one teacher
// per page and the signature column are always off); written into the choice's bag (the list
// keeps neither of those two).
void LireOptionsRecapRemplacement(const TProprietes& sac, TOptionsRecapRemplacement& options);
void EcrireOptionsRecapRemplacement(TProprietes& sac, const TOptionsRecapRemplacement& options);

// The column types present, bit n for type n (0 to 15).
std::uint16_t ColonnesRecapRemplacement(const TOptionsRecapRemplacement& options);

// ---- Rows

enum class TGenreLigneRemplacement : std::uint8_t {
  Vide = 0, TitreProfesseur = 1, EnTete1 = 2, EnTete2 = 3, TotalProfesseur = 4, Remplacement = 5, TotalGeneral = 6
};

inline constexpr std::size_t NombreTypesRemplacement = 16, LongueurCelluleRemplacement = 100;

struct TLigneRemplacementImp {
  std::int32_t Numero = 0;
  TGenreLigneRemplacement Genre = TGenreLigneRemplacement::Vide;
  std::uint32_t Professeur = 0;
  std::array<std::string, NombreTypesRemplacement> Cellules;  // each at most 100 characters
};

// What a run builds with.
struct TContexteRecapRemplacement {
  TOptionsRecapRemplacement Options;
  std::int32_t LignesParPage = 1;
  bool NoirEtBlanc = false;
  // The teacher's name in a format (3 name and initial, 6 civility, name and initial).
  std::function<std::string(std::uint32_t professeur, std::int32_t format)> NomProfesseur;
  std::function<std::string(TDuree)> Duree;
};

// Every row of a run for the chosen teachers (in their order); the display is refreshed
// afterwards, as the computation replaced its summary.
std::vector<TLigneRemplacementImp> ConstruireLignesRemplacement(IRecapitulatifRemplacement& recap,
                                                                const std::vector<std::uint32_t>& professeurs,
                                                                const TContexteRecapRemplacement& contexte);

// The date column is sized on this text.
std::string TexteMesureDateRemplacement(bool signature);

// ---- The printable

class TImprimableRecapRemplacement : public TImprimableListeRessource {
  BV_CLASSE(TImprimableRecapRemplacement)

 public:
  using TImprimableListeRessource::TImprimableListeRessource;
  TOptionsRecapRemplacement OptionsRecap;
  std::vector<TLigneRemplacementImp> Lignes;
  double PremiereDate = 0, DerniereDate = 0;
  std::int32_t LargeurDate = 0;  // measured, in tenths of a millimetre
  TJeuxCouleurs Couleurs;        // the application's first colour set

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;
  std::optional<TRessourceImp> RessourceDeLaPage(std::int32_t page) override;

 private:
  void DessinerCelluleRemplacement(std::int32_t ligne, bool titre, std::size_t type, const TRect& r, TCanevasImp& c);
  // The 1-based position of a present type; 0 when absent.
  std::int32_t Position(std::size_t type) const;
  std::uint16_t Presentes = 0;
  const TLigneRemplacementImp* Courante = nullptr;
};

}  // namespace brevanor
