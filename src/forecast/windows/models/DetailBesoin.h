#pragma once
// The needs and contributions of one discipline, as the needs against means window opens them:
// mode 0 the structures that make its weighted needs, grouped by level and subject (a summary
// row per level, subject and election mode, its details shown once it is expanded); mode 1 its
// definitive teachers, mode 2 its provisional teachers, with their AHE, discharge, service and
// contribution. The edits are one base transaction each: a detail moved to another
// discipline, a provisional teacher created (name, extraction mark, default provisional status,
// discipline), a teacher's service, the discipline's restitution of means.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/Duree.h"

namespace brevanor {

class TNetBase;

enum class TModeDetailBesoin : std::uint8_t { Besoins = 0, Definitifs = 1, Provisoires = 2 };

struct TLigneDetailBesoin {
  std::uint32_t Niveau = 0;
  std::uint32_t Matiere = 0;      // the subject's number; 0 on a level row
  std::uint32_t RangMatiere = 0;  // its place in the label order
  TDuree Pondere;
  TDuree Enseigne;
  std::uint32_t Source = 0;  // detail: the structure of forecast classes, or the discipline entry
  std::uint32_t Classes = 0;
  std::uint32_t Groupes = 0;
  bool Groupe = false;  // the detail counts groups
  std::uint8_t Modalite = 0;
  enum class Genre : std::uint8_t { Niveau, Resume, Detail } Sorte = Genre::Detail;
  bool Deploye = false;  // a summary row shows its details
  std::uint32_t NombreStructures = 0;  // detail by forecast class
};

struct TLigneApport {
  std::uint32_t Professeur = 0;
  TDuree AHE, Decharge, Service;
  bool ApportPositif = true;  // the service is not below the discharge
  TDuree Apport() const { return Service - Decharge; }
};
struct TTotauxApport {
  TDuree AHE, Decharge, Service, Apport;
};

enum : std::uint8_t { ColBesoinMatiere = 1, ColBesoinStructure, ColBesoinEnseigne, ColBesoinPondere };
enum : std::uint8_t { ColApportNom = 1, ColApportAHE, ColApportDecharge, ColApportService, ColApportHeures };

class TDetailBesoin {
 public:
  TDetailBesoin(TNetBase* base, std::uint32_t discipline, TModeDetailBesoin mode, bool parClasse);

  void Construire();
  TModeDetailBesoin Mode() const { return ModeDetail; }
  std::uint32_t Discipline() const { return DisciplineDetail; }

  // Mode 0: the rows shown, in order (levels, their summaries, the details of the expanded).
  const std::vector<TLigneDetailBesoin>& Lignes() const { return Toutes; }
  std::vector<std::size_t> LignesAffichees() const;
  std::string TexteBesoin(const TLigneDetailBesoin& l, std::uint8_t colonne) const;
  // The election mode written after the subject ("(S)" ... "(X)", empty for none).
  static std::string TexteModalite(std::uint8_t modalite);
  // The action on a row: a summary row shows or hides its details; true when it did.
  bool Deployer(std::size_t ligne);
  // The discipline button: exactly one row chosen and it is a detail.
  bool PeutChangerDiscipline(const std::vector<std::size_t>& choisies) const;
  // The detail's source moved to the discipline (nothing when it already has it). False with
  // the message on a refusal; the rows are rebuilt. Empty() then tells the dialog to close.
  bool ChangerDiscipline(std::size_t ligne, std::uint32_t discipline, std::string& message);
  bool Vide() const { return ModeDetail == TModeDetailBesoin::Besoins ? Toutes.empty() : Apports.empty(); }

  // Modes 1 and 2.
  const std::vector<TLigneApport>& LignesApport() const { return Apports; }
  const TTotauxApport& Totaux() const { return TotauxApport; }
  std::string TexteApport(const TLigneApport& l, std::uint8_t colonne) const;
  std::string TexteTotal(std::uint8_t colonne) const;
  // A provisional teacher of that name (trimmed, at most 30 characters): created, marked
  // extracted, given the default provisional status and the discipline, in one transaction.
  // An empty or existing name is refused with "FicDetailBesoinNomDejaDansListe".
  bool CreerProfesseur(const std::string& nom, std::string& message);
  // A teacher's service (0 to 99 hours).
  bool ModifierService(std::uint32_t professeur, TDuree service, std::string& message);
  // The discipline's restitution of means (0 to the entries' maximum).
  bool ModifierRestitution(TDuree restitution, std::string& message);
  TDuree Restitution() const;

  // The dialog's caption.
  std::string Titre() const;

 private:
  void ConstruireBesoins();
  void ConstruireApports();

  TNetBase* Base;
  std::uint32_t DisciplineDetail;
  TModeDetailBesoin ModeDetail;
  bool ParClasse;
  std::vector<TLigneDetailBesoin> Toutes;
  std::vector<TLigneApport> Apports;
  TTotauxApport TotauxApport;
};

}  // namespace brevanor
