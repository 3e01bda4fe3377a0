#pragma once
// The hours of each course grouped by the national staffing codes (GEP subject, GEP modality,
// group or division), read by the GEP recomputation: a table per base, held in the base's
// context, rebuilt by CalculerHeuresParAlternance. What the GEP reference records and the
// establishments give is read through IGEPService, installed for a base number in the
// context (none: no course passes and the table stays empty).
#include <cstdint>
#include <functional>
#include <vector>

#include "core/objects/Duree.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

struct IGEPService {
  virtual ~IGEPService() = default;
  // The GEP subject of the subject in the current establishment; 0 when none.
  virtual std::uint32_t MatiereGEP(std::uint32_t matiere) = 0;
  // The GEP modality of that code ("CG"); 0 when none.
  virtual std::uint32_t ModaliteGEPDeCode(const char* code) = 0;
  // The ModaliteGEP of a modality record.
  virtual std::uint32_t ModaliteGEP(std::uint32_t modalite) = 0;
  // A group's GEP link; a class's DivisionGEP (0 when not set).
  virtual std::uint32_t LienGEPGroupe(std::uint32_t groupe) = 0;
  virtual std::uint32_t DivisionGEPClasse(std::uint32_t classe) = 0;
  // How many persons the teacher stands for (NombreDOccurences).
  virtual std::uint32_t NombreDOccurences(std::uint32_t professeur) = 0;
  // The course belongs to the current establishment (TCours.DansEtablissementCourant).
  virtual bool DansEtablissementCourant(std::uint32_t cours) = 0;
  // The export kind of the recomputation.
  virtual std::int32_t GenreExport() = 0;
  // The weekly equivalent of the duration over the alternation.
  virtual TDuree DureeHebdomadaireSurAlternance(std::uint32_t cours, TDuree duree, std::uint32_t alternance) = 0;
};
IGEPService*& ServiceGEP(TContexteApplication& contexte, std::int32_t numeroBase);

// Kinds of the group or division of a line.
enum : std::uint8_t { HA_Groupe = 0, HA_Classe = 1, HA_LienGEPGroupe = 2, HA_DivisionGEP = 3 };

struct TLigneHeuresParAlternance {
  std::uint32_t Professeur = 0;
  std::uint32_t MatiereGEP = 0;
  std::uint32_t ModaliteGEP = 0;
  std::uint32_t GroupeOuDivision = 0;
  std::uint8_t Genre = 0;  // HA_*
  std::uint8_t ModaliteDElection = 0;
  TDuree TotalGroupe;
  TDuree DureesBase;
  TDuree DureesPonderees;
  TDuree DureesPlacees;
  std::uint32_t Numero = 0;  // kept by the GEP recomputation (index 3)
};

class THeuresParAlternance {
 public:
  // The table of the base (held in its context; made empty on first use).
  static THeuresParAlternance& De(TNetBase* base);

  void CreerTableHeuresParAlternance() { Lignes.clear(); }
  void LibererTableHeuresParAlternance() { Lignes = {}; }
  // Rebuilds the table from the courses (with the filter, those of the current establishment
  // only); each course counted keeps its line's number in NumeroLigneService, the others 0.
  void CalculerHeuresParAlternance(bool filtreEtablissement);

  // Line N at [N - 1]; the line of the unique key (teacher, GEP subject, GEP modality, kind,
  // group or division, election mode), 0 when none.
  std::vector<TLigneHeuresParAlternance> Lignes;
  std::uint32_t Chercher(const TLigneHeuresParAlternance& cle) const;

  TNetBase* Base = nullptr;  // not owned
};

}  // namespace brevanor
