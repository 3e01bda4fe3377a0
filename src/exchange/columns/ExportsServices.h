#pragma once
// The column exports of the teaching services: the service rows of the services list the
// user is looking at, each written with the texts the list shows in its columns; by
// discipline (the teachers' services) or by class (the classes' services). They walk the
// list's contents, not a table of the base, and run only while that list is the current
// display.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "exchange/columns/ExportsRessources.h"

namespace brevanor {

// The columns of the services list whose texts the exports write.
enum class TTexteListeService : std::uint8_t {
  Discipline,       // name, " ", label; the no-discipline text for a row without one
  Ressource,        // the row's teacher (name then first name) or class
  Matiere,
  RessourcesLiees,  // the service's classes or teachers, joined by ", "
  Modalite,
  Alternance,
  Apport,
  Occupation,
  Ponderation,
  TotalEffectif,
  AHE,
  HSA,
  Parties,
  CoursAvec,  // the resources of every genre of the row's course, joined by ", "
};

// The contents of the services list display, given by the display, faked in tests: its rows
// in the list's order, the service rows first, the texts read for the current row.
class IContenuListeServices {
 public:
  virtual ~IContenuListeServices();
  // The rows of the contents, service rows or not.
  virtual std::int64_t NombreLignes() = 0;
  // The first (the next) row made current; false when there is none.
  virtual bool Premiere() = 0;
  virtual bool Suivante() = 0;
  // The current row is a service row.
  virtual bool EstService() = 0;
  virtual std::string Texte(TTexteListeService colonne) = 0;
  // The current row's course; 0 when it has none.
  virtual std::uint32_t Cours() = 0;
};

// The contents of the services list display the user is looking at (nil: none), set by the
// display while it is entered, not owned; what the exports read by default.
IContenuListeServices*& ListeServicesAffichee();

// One display of the services list: work group, tab, display.
struct TAffichageServices {
  std::string_view Groupe, Onglet, Affichage;
};

// What the two kinds share: the walk of the list's service rows, the refusal outside their
// displays. TGenre gives its columns (Colonnes), its displays (Affichages) and its refusal's
// key (CleRefus).
template <class TGenre>
class TExportEnColonnesServices : public TExportEnColonnesDeclare<TGenre> {
 public:
  using TExportEnColonnesDeclare<TGenre>::TExportEnColonnesDeclare;
  bool PeutExporter(std::string& message) override;
  // The walk keeps the current record of every table of the base as it was.
  void Debut() override;
  void Fin() override;
  bool Suivant(TExport& exportation) override;

  // The list being walked (nil: none), its current row being written.
  IContenuListeServices* Liste = nullptr;
};

class TExportEnColonnesServicesParDiscipline
    : public TExportEnColonnesServices<TExportEnColonnesServicesParDiscipline> {
 public:
  TExportEnColonnesServicesParDiscipline(TNetBase* base, TServicesExportRessources* services = nullptr,
                                         const TProprietes* options = nullptr);
  static std::span<const TColonneExport<TExportEnColonnesServicesParDiscipline>> Colonnes();
  static std::span<const TAffichageServices> Affichages();
  static constexpr const char* CleRefus = "FicExporImpossibleExporterSevicesProfesseurs";
  void Titre(std::string& texte) override;
  void NomFichierParDefaut(std::string& texte) override { texte = "EXP_S_E"; }
};

class TExportEnColonnesServicesParClasse : public TExportEnColonnesServices<TExportEnColonnesServicesParClasse> {
 public:
  TExportEnColonnesServicesParClasse(TNetBase* base, TServicesExportRessources* services = nullptr,
                                     const TProprietes* options = nullptr);
  static std::span<const TColonneExport<TExportEnColonnesServicesParClasse>> Colonnes();
  static std::span<const TAffichageServices> Affichages();
  static constexpr const char* CleRefus = "FicExporImpossibleExporterSevicesClasses";
  void Titre(std::string& texte) override;
  void NomFichierParDefaut(std::string& texte) override { texte = "EXP_S_C"; }
};

}  // namespace brevanor
