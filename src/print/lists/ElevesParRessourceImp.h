#pragma once
// The student lists of classes, class parts and groups: one table for all the resources
// chosen, or one per resource headed by its name, its headcount and a class's main teachers,
// over the seven student columns the user chose. The same print mails each resource's list to
// the teachers of its teaching team and to other recipients, and prints paper copies for the
// teachers without an address (or for all of them). The dialog offers its seven columns
// through a filtered view of the column catalogue and never changes the catalogue itself.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "print/timetables/EmailEmploi.h"
#include "print/timetables/models/FicheImpressionEmploi.h"
#include "ui/displays/models/ImprimableGroupesDeRessource.h"
#include "ui/resources/models/ColonnesImprimees.h"
#include "ui/resources/models/ListeEleves.h"

namespace brevanor {

class TNetBase;

// ---- Options

class TOptionsElevesParRessource : public TOptionsImprimableListe {
  BV_CLASSE(TOptionsElevesParRessource)

 public:
  bool UneListeParRessource = false;
  bool AvecNomPartition = false;
  // The option rank shown in each option column, copied from the student display at each
  // print; never kept.
  TRangsOptions Rangs{{0, 0, 0}};
  // The inherited keys, then "UneListeParRessource" and "AvecNomPartition".
  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

// ---- Students of resources

// The students of the resources in table order: a group through each of its components, a
// class or a class part itself; each student once, then sorted on the sort column (a student
// column code) by its sort key, ties by number.
std::vector<std::uint32_t> ElevesDesRessourcesImp(TNetBase* base, const TTableRessourcesImp& ressources,
                                                  std::int32_t colonneTri);

// One table of the print: its resources and their students.
class TListeElevesParRessource : public TListe {
  BV_CLASSE(TListeElevesParRessource)

 public:
  TListeElevesParRessource(TNetBase* base, const TTableRessourcesImp& ressources, std::int32_t colonneTri);
  TTableRessourcesImp Ressources;
  std::vector<std::uint32_t> Eleves;
  // Set once its title and column titles are drawn: a resource without students still
  // prints them.
  bool EnTeteDessinee = false;
  void Initialiser() override {
    TListe::Initialiser();
    EnTeteDessinee = false;
  }
  bool LignesFinies() const override {
    return EnTeteDessinee && LigneCourante >= static_cast<std::int32_t>(Eleves.size());
  }
};

// The main-teacher text of a class: " - Professeur principal : " and the first main
// teacher's name, " - Professeurs principaux : " and both names joined by ", " when the second
// exists; empty without any.
std::string TexteProfesseursPrincipauxImp(TNetBase* base, std::uint32_t classe);

// ---- Printable

class TImprimableElevesParRessource : public TImprimableListe {
  BV_CLASSE(TImprimableElevesParRessource)

 public:
  // The organiser gives the printed columns and their widths (hundredths of a centimetre),
  // the catalogue their captions.
  TImprimableElevesParRessource(TRapport& rapport, TNetBase* base, IListeParametrable& liste,
                                ICatalogueColonnes& catalogue, std::uint8_t mode)
      : TImprimableListe(rapport), Base(base), Liste(liste), Catalogue(catalogue), Mode(mode), ServicesBase(base) {}

  TOptionsElevesParRessource& GetOptionsEleves() const {
    return static_cast<TOptionsElevesParRessource&>(Options());
  }
  // Genres 1 group, 2 class, 3 class part.
  TTableRessourcesImp Ressources;
  // Opened from a group print definition.
  bool ImprimeGroupes = false;
  // The students' sort column (a student column code).
  std::int32_t ColonneTri = ColEleveNom;
  IServicesListeEleves* ServicesEleves = nullptr;  // not owned; none: the base's own answers

  void Commencer() override;
  std::string GetNomDocument(std::int32_t page, bool& nouveau) override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void DessinerEnTeteListe(TBlocImpression& bloc) override;
  std::int32_t HauteurEnTeteListe(TBlocImpression& bloc) override;
  TPossede<TOptionsImprimable> CreerOptionsImprimable() override;
  // The fonts follow the list font inside a run (every page top sets them again).
  void AppliquerPolices() override;

  // The first resource of the table printed on the page (from 1); false when none.
  bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre) const;
  // The title of a one-resource table (without the continuation mark).
  std::string TitreRessource(const TListeElevesParRessource& liste) const;
  // A resource's name as its documents and messages name it.
  std::string NomRessource(std::uint32_t ressource, std::uint8_t genre) const;
  TNetBase* GetBase() const { return Base; }

 private:
  TNetBase* Base;
  IListeParametrable& Liste;
  ICatalogueColonnes& Catalogue;
  std::uint8_t Mode;
  TServicesListeElevesBase ServicesBase;
  std::string TitreColonne(std::int32_t code) const;
};

// ---- The dialog's rules

// The seven student columns the print offers.
inline constexpr std::array<const char*, 7> ColonnesOffertesElevesParRessource = {
    "ColEleveNom", "ColEleveNaissance", "ColEleveClasse", "ColEleveOption1", "ColEleveOption2", "ColEleveOption3",
    "ColEleveAutresOptions"};

// The catalogue as the dialog sees it: the rows of the student print list of the display
// mode other than the seven offered columns are hidden (never found, skipped when walking);
// every other row and every write go to the catalogue itself.
class TCatalogueColonnesElevesParRessource : public ICatalogueColonnes {
 public:
  TCatalogueColonnesElevesParRessource(ICatalogueColonnes& catalogue, std::uint8_t mode)
      : Catalogue(catalogue), Mode(mode) {}
  void EmpilerPosition() override { Catalogue.EmpilerPosition(); }
  void DepilerPosition() override { Catalogue.DepilerPosition(); }
  TStatutCatalogue Chercher(const TLigneCatalogueColonne& cle, std::uint32_t& numero) override;
  TStatutCatalogue Suivant(std::uint32_t& numero) override;
  TLigneCatalogueColonne Lire(std::uint32_t numero) const override { return Catalogue.Lire(numero); }
  void Ecrire(std::uint32_t numero, const TLigneCatalogueColonne& ligne) override;
  bool Ajouter(const TLigneCatalogueColonne& ligne) override;
  void Supprimer(std::uint32_t numero) override;
  // Whether the row is hidden from the dialog.
  bool Masquee(const TLigneCatalogueColonne& ligne) const;

 private:
  ICatalogueColonnes& Catalogue;
  std::uint8_t Mode;
  TStatutCatalogue Sauter(TStatutCatalogue s, std::uint32_t& numero);
};

// The check boxes' states under the target rule: with the e-mail target, or PDF with one
// document per resource, one table per resource and one per page are checked and locked;
// otherwise one table per resource is free and one per page is free when the first is checked.
struct TEtatCasesElevesParRessource {
  bool UnTableauParClasse = false, UnTableauParClasseActive = true;
  bool UnTableauParPage = false, UnTableauParPageActive = false;
  bool AvecNomPartitionActive = false;
};
TEtatCasesElevesParRessource EtatCasesElevesParRessource(std::uint8_t cible, bool pdfUnDocumentParRessource,
                                                         const TOptionsElevesParRessource& options);
// The options of the run as the boxes force them (the same rule).
void AppliquerRegleCibleElevesParRessource(std::uint8_t cible, bool pdfUnDocumentParRessource,
                                           TOptionsElevesParRessource& options);

// The e-mail defaults: teachers and other recipients offered, teachers chosen, for both the
// subject and title "Liste des élèves de <<Nom classe/groupe/partie>>" and the matching body.
void TextesEmailElevesParRessource(TOptionsCibleEmailZOK& options);
// Each resource of the table with the teachers of its teaching team over the whole year.
void AssocierProfesseursElevesParRessource(TNetBase* base, const TTableRessourcesImp& ressources,
                                           TOptionsCibleEmailZOK& options);

// ---- E-mail run

// What the e-mail run needs of one resource's document: its resource and its attachments.
struct TDocumentEmailEleves {
  std::uint32_t Ressource = 0;
  std::uint8_t Genre = 0;
  std::vector<std::string> PiecesJointes;
};
// The messages' resources: each document's resource with its tag values and addresses (the
// teachers associated with it who have an address, the other recipients of the options).
std::vector<TModeleFicheImpressionEmploi::TRessourceEmail> RessourcesEmailElevesParRessource(
    TNetBase* base, const TOptionsCibleEmailZOK& options, const std::vector<TDocumentEmailEleves>& documents);

// A paper copy: the resource's list addressed to one of its teachers.
struct TCopiePapierEleves {
  std::uint32_t Ressource = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Professeur = 0;
};
// The paper copies of a run (only when the teachers kind is chosen and the mode is not 0):
// for each resource, each existing teacher associated with it who has no address, or every
// one in mode 2.
std::vector<TCopiePapierEleves> CopiesPapierElevesParRessource(TNetBase* base, const TOptionsCibleEmailZOK& options,
                                                               const TTableRessourcesImp& ressources);
// The teachers associated with the resources who have no address, by name, each once (none
// when the teachers kind is not chosen): no message reaches them.
std::vector<std::string> ProfesseursSansAdresseElevesParRessource(TNetBase* base, const TOptionsCibleEmailZOK& options,
                                                                  const TTableRessourcesImp& ressources);
// The first header line of a paper copy: "A l'attention de" and the teacher's name.
std::string LigneAttentionCopiePapier(TNetBase* base, std::uint32_t professeur);

}  // namespace brevanor
