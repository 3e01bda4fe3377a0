#pragma once
// The list reports of the print dialogs, without a window. TRapportZOK is the program's
// report: its page header names the school, the base and the product. TRapportListeZOK binds
// it to the print settings panel: it registers the program's targets, keeps the panel's
// choices with its options, runs a wait box while the dialog prepares its data and prints
// straight to the target or through the preview. TRapportOldListeZOK adds what column lists
// need: the rows that fit a page, measured before each run, and the row count. Beside them:
// the printable of per-resource lists (one document per resource), the source list of
// resources, the printable columns of the column catalogue and a few list tools. What needs a
// window (the targets' devices, the wait box, the preview) is asked of IServicesRapportListe.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "ui/displays/models/ImprimableGroupesDeRessource.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TPanneauReglagesImpression;
class TOrganisateurColonnes;
class TOptionsCibleEmail;

// ---- The program's report

// The page-header texts of the school: the main establishment's name, the base's file name
// (name and extension) and the product's name; and the frame tracing of the developer options.
struct TTextesEnTeteRapport {
  std::string Etablissement, Base, Produit = "Brevanor";
  bool TraceCadre = false;
};

class TNetBase;
// The texts of a base: its main establishment's name (empty without one) and the file name of
// the path it was opened from, without its folder; without a base only the product's name.
TTextesEnTeteRapport TextesEnTeteEcole(TNetBase* base, std::string_view cheminBase, bool traceCadre = false);

class TRapportZOK : public TRapport {
  BV_CLASSE(TRapportZOK)

 public:
  TRapportZOK(TContexteImpression& contexte, const TTextesEnTeteRapport& textes);
};

// What a list report asks of the windows: the program's printer and PDF targets (owned by
// the caller once made), the wait box of a print command, the preview.
class IServicesRapportListe {
 public:
  virtual TPossede<TCibleRapport> CreerCibleImprimante(TRapport& rapport) = 0;
  virtual TPossede<TCibleRapport> CreerCiblePDF(TRapport& rapport) = 0;
  // Opens the wait box with its text and options (OptionsPatienceJauge or
  // OptionsPatienceDefilement) and gives it as a run's progress, until FermerPatience.
  virtual IProgressionImpression* OuvrirPatience(const std::string& texte, std::uint32_t options) = 0;
  virtual void FermerPatience() = 0;
  // The preview window shown modally over the laid-out report, with the report's target
  // number and the dialog to show before sending (may be empty): whether it was closed with
  // OK. The window is freed in every case.
  virtual bool Apercu(TRapport& rapport, std::uint8_t cible, const std::function<bool()>& confirmation) = 0;
  // After a preview on the printer: the panel's copies show the printer options' copies.
  virtual void ActualiserCopies(std::int32_t copies) { (void)copies; }

 protected:
  ~IServicesRapportListe() = default;
};

// The wait box's options: interrupt button (1) with a running gauge (2), or with a progress
// gauge showing its progress text (8).
inline constexpr std::uint32_t OptionsPatienceDefilement = 3, OptionsPatienceJauge = 9;

// A grid dialog's run on the report's current target (number cible): the wait box shown over
// the run, then the report executed, or laid out and shown in the preview (the target ended
// after it); the wait box closed and let go of in every case. Whether the dialog closes (the
// run succeeded, or the preview closed with OK).
bool ApercuOuImpressionRapport(TRapport& rapport, std::uint8_t cible, bool apercu, IServicesRapportListe& services);

class TRapportListeZOK : public TRapportZOK {
  BV_CLASSE(TRapportListeZOK)

 public:
  // No footer, no footer line, portrait.
  TRapportListeZOK(TContexteImpression& contexte, const TTextesEnTeteRapport& textes, IServicesRapportListe& services);

  TPanneauReglagesImpression* Panneau = nullptr;  // not owned

  // The first printable as a list and its options; EExceptionImpression without one.
  TImprimableListe& GetImprimableListe() const;
  TOptionsImprimableListe& GetOptionsListe() const { return GetImprimableListe().GetOptionsListe(); }

  // Binds the panel: its targets become the program's printer (1) and PDF (3) targets and the
  // e-mail target given (2, with its own options), the report is bound to it, then portrait.
  void AssocierImprimanteListe(TPanneauReglagesImpression& panneau, TPossede<TCibleRapport> email = {},
                               TOptionsCibleEmail* optionsEmail = nullptr);
  // The orientation, and the picture sizes of the PDF and e-mail targets turned to match.
  void SetPortrait(bool portrait);
  // Shown modally before a direct print: unless it answers true nothing is printed.
  void SetDialogueConfirmation(std::function<bool()> dialogue) { Confirmation = std::move(dialogue); }

  // The base reading (a missing property counts as nothing read), then the panel's data
  // choice and target from "OptionsInterface" and the targets' options from "OptionsCibles";
  // the panel shows them in every case.
  void LireOptions(TProprietes& sac) override;
  // Whether the last LireOptions read the base options whole.
  bool OptionsLues() const { return Lues; }
  // The base writing, then "OptionsInterface" and "OptionsCibles".
  [[nodiscard]] bool EcrireOptions(TProprietes& sac) override;

  // The wait box of a print command, with a progress gauge when asked.
  void DebuterTraitement(bool avecJauge = false);
  void TerminerTraitement();
  // The preview over the laid-out report: whether it was closed with OK.
  bool Apercu();
  // The run, to the target or through the preview: whether it was done. Any exception ends
  // the report and passes on.
  bool Lancer(bool apercu);

 protected:
  IServicesRapportListe& Services;
  std::function<bool()> Confirmation;
  bool Lues = false;
  void LireOptionsInterface(TProprietes& sac);
  bool PatienceOuverte = false;
};

class TRapportOldListeZOK : public TRapportListeZOK {
  BV_CLASSE(TRapportOldListeZOK)

 public:
  using TRapportListeZOK::TRapportListeZOK;
  ~TRapportOldListeZOK() override;

  TImprimableOldListe& GetImprimable() const;
  TOptionsImprimableOldListe& GetOptionsOldListe() const { return GetImprimable().GetOptionsOldListe(); }
  // The panel's column organiser; none without a panel.
  TOrganisateurColonnes* GetListeParametrable() const;

  // The rows that fit a page, measured on a first page of the target; the pages are freed and
  // the columns defined again in every case.
  void CalculerEspaceColonnes();
  // EExceptionImpressionAucuneDonnee for 0 rows or less.
  bool SetNombreLignes(std::int32_t n);
  bool ImprimerLignes(std::int32_t n, bool apercu);

  // The measuring page of the current target, in the list font.
  void PreparerMesure();
  TCanevasImp* CanvasMesure() const { return PageMesure.get(); }
  const TConvertisseurUnitesImp* ConvertisseurMesure() const { return ConvertisseurPageMesure.get(); }
  // In hundredths of a centimetre; 0 before PreparerMesure.
  std::int32_t LargeurTexteCible(std::string_view texte) const;
  void LibererMesure();

 private:
  TPossede<TPageEnregistree> PageMesure;
  TPossede<TConvertisseurUnitesImp> ConvertisseurPageMesure;
};

// ---- Per-resource lists

using TRessourceImp = std::pair<std::uint32_t, std::uint8_t>;  // number, kind

// The names of the resources as the documents are named after them.
class INomsRessourcesImp {
 public:
  virtual ~INomsRessourcesImp() = default;
  virtual std::string NomProfesseur(std::uint32_t professeur) = 0;  // formatted name, format 2
  virtual std::string NomGroupe(std::uint32_t groupe) = 0;
  virtual std::string NomClasse(std::uint32_t classe) = 0;
  virtual std::string NomPartie(std::uint32_t partie) = 0;  // format 3
  virtual std::string NomPrenomEleve(std::uint32_t eleve) = 0;
  // In the short date format; empty when not set.
  virtual std::string DateNaissanceEleve(std::uint32_t eleve) = 0;
  virtual std::string NomResponsable(std::uint32_t responsable) = 0;
  virtual std::string PrenomsResponsable(std::uint32_t responsable) = 0;
};

// The names read in a base through the kinds' accessors.
class TNomsRessourcesBase : public INomsRessourcesImp {
 public:
  explicit TNomsRessourcesBase(TNetBase* base) : Base(base) {}
  std::string NomProfesseur(std::uint32_t professeur) override;
  std::string NomGroupe(std::uint32_t groupe) override;
  std::string NomClasse(std::uint32_t classe) override;
  std::string NomPartie(std::uint32_t partie) override;
  std::string NomPrenomEleve(std::uint32_t eleve) override;
  std::string DateNaissanceEleve(std::uint32_t eleve) override;
  std::string NomResponsable(std::uint32_t responsable) override;
  std::string PrenomsResponsable(std::uint32_t responsable) override;

 private:
  TNetBase* Base;  // not owned
};

// The document name of a resource; empty for another kind.
std::string NomDocumentRessource(INomsRessourcesImp& noms, const TRessourceImp& ressource);

// The name of a page's document from the resources of the pages: a new document on page 1 and
// where the resource changes; empty without a resource or without names.
std::string NomDocumentDePage(INomsRessourcesImp* noms, std::int32_t page, bool& nouveau,
                              const std::function<std::optional<TRessourceImp>(std::int32_t page)>& ressource);

class TImprimableListeRessource : public TImprimableOldListe {
  BV_CLASSE(TImprimableListeRessource)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  INomsRessourcesImp* Noms = nullptr;  // not owned; none: no names

  // The resource shown on the page (from 1); none.
  virtual std::optional<TRessourceImp> RessourceDeLaPage(std::int32_t page) = 0;
  // The name of the page's resource; a new document on page 1 and where the resource changes.
  std::string GetNomDocument(std::int32_t page, bool& nouveau) override;
};

namespace impression {

// The resources of a table, one row each.
class TListeRessources : public TListe {
  BV_CLASSE(TListeRessources)

 public:
  explicit TListeRessources(const TTableRessourcesImp& table);
  TTableRessourcesImp Table{16};
  // (0, 0) once the rows are finished.
  TRessourceImp RessourceCourante() const;
  bool LignesFinies() const override { return LigneCourante >= Table.Nombre(); }
};

}  // namespace impression

// ---- Printable columns of the column catalogue

struct TypeInfosColonneImp {
  std::string Identifiant;
  std::int32_t Largeur = 0;  // device pixels
  bool operator==(const TypeInfosColonneImp&) const = default;
};
using TypeListeInfosColonneImp = std::vector<TypeInfosColonneImp>;

class TInfosColonneImp {
 public:
  // The print columns of the mode and list in the catalogue's order that may be shown and are
  // shown, each (stored width + 2) screen pixels wide in pixels of the printer given.
  static TypeListeInfosColonneImp ListeColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste,
                                                const TConvertisseurUnitesImp& imprimante);
  static TLigneCatalogueColonne LireColonne(const ICatalogueColonnes& catalogue, std::uint32_t numero) {
    return catalogue.Lire(numero);
  }
  // The identifier cut to 30 characters.
  static bool ChercherColonne(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste,
                              std::string_view identifiant, std::uint32_t& numero);
  static bool ColonneExiste(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste,
                            std::string_view identifiant);
};

// ---- List tools

// The current period as a list title names it.
struct TPeriodeTitreImp {
  bool AnneeComplete = false;
  std::string Nom;
};

class TOutilsListe {
 public:
  // The background of a row level and its text colour: white and black in black and white;
  // else levels 1 to 3 take the set's third, fifth and seventh colours (level 3 white text).
  static void CouleurNiveau(std::int32_t niveau, bool noirEtBlanc, const TJeuxCouleurs& jeu, TColor& fond,
                            TColor& texte);
  // The title and " (period)" when the base has calendars and a current period (periode given).
  static std::string TitreAvecPeriode(std::string_view titre, const std::optional<TPeriodeTitreImp>& periode);
  static std::string Repeter(std::string_view texte, std::string_view repete, std::int32_t n);
};

}  // namespace brevanor
