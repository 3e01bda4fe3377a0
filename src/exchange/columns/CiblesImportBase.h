#pragma once
// The targets of the column imports over an open product base: lookups by key in the kinds'
// tables, creations through the kinds' creation orders (never a record written directly),
// the base's grid, the messages through the data layers' dialogues, the run without writing
// of a preview (a transaction without journal, always rolled back) and the run of an import
// in one base transaction (rolled back whole when an exception ends it).
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include "exchange/columns/ImportationEnColonnes.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetBaseZoK;
class TNetGenre;
class TResultatParCode;

// What the relations of subjects with MEF give the imports, installed for a base by the
// subsystem that holds them (none installed: every relation is refused).
struct IServicesRelationsMatiereMEF {
  virtual ~IServicesRelationsMatiereMEF() = default;
  // Creates the relation of the subject with the MEF through its creation order; its number,
  // 0 when refused (the order's message in refus).
  virtual std::uint32_t Creer(std::uint32_t matiere, std::uint32_t mef, std::string& refus) = 0;
  // Sets the one-byte mark of a new relation to 1 through the relation's field order.
  virtual bool MarquerNouvelle(std::uint32_t relation) = 0;
  // Runs a field order of the relation with its value.
  virtual bool Modifier(std::uint32_t relation, const TValeurOrdreImport& valeur) = 0;
  // The bytes of the relation as it stands ("" when missing).
  virtual std::string Empreinte(std::uint32_t relation) = 0;
};
IServicesRelationsMatiereMEF* ServicesRelationsMatiereMEF(TContexteApplication& contexte, std::int32_t numeroBase);
// Not owned; nil removes them.
void InstallerServicesRelationsMatiereMEF(TContexteApplication& contexte, std::int32_t numeroBase,
                                          IServicesRelationsMatiereMEF* services);

class TCiblesImportBase : public ICiblesImport {
 public:
  // The base is not owned; it must stay open while the targets are used.
  explicit TCiblesImportBase(TNetBase* base);

  std::int32_t Chercher(TGenreCibleImport genre, std::uint8_t index, const std::vector<std::string>& cles) override;
  std::int32_t Creer(TGenreCibleImport genre, const std::vector<std::string>& valeurs) override;
  // The code of an article of a labelled list (its GEP code).
  bool DefinirCode(TGenreCibleImport genre, std::int32_t position, const std::string& code) override;
  void AjouterAExtraction(TGenreCibleImport genre, std::int32_t position) override;
  void InitialiserContraintesMatiere(std::int32_t matiere) override;
  // The names the base's settings give the generated partitions.
  std::array<std::string, 3> NomsPartitionsReservees() override;
  std::vector<std::pair<std::string, std::int32_t>> Civilites() override;
  std::int32_t NombreArticles(TGenreCibleImport genre) override;
  bool Existe(TGenreCibleImport genre, std::int32_t position) override;
  const TGrilleImport& Grille() override;
  void AfficherMessage(const std::string& texte) override;
  void ExecuterSansEcriture(const std::function<void()>& travail) override;
  bool ModifierChamp(TGenreCibleImport genre, std::int32_t position, const TValeurOrdreImport& valeur) override;
  std::int32_t CreerAvecChamps(TGenreCibleImport genre, const std::vector<std::string>& valeurs,
                               const std::vector<TValeurOrdreImport>& champs) override;
  std::string Empreinte(TGenreCibleImport genre, std::int32_t position) override;
  void TrierListe(TGenreCibleImport genre) override;
  // Set here, else the program's "GestionNiveauClasse".
  bool AvecNiveaux() override {
    return avecNiveaux_ || (sourceFonctionnalites_ && sourceFonctionnalites_("GestionNiveauClasse"));
  }
  std::int32_t CreerRelationMatiereMEF(std::int32_t matiere, std::int32_t mef) override;
  bool MarquerNouvelleRelationMatiereMEF(std::int32_t relation) override;

  bool Fonctionnalite(std::string_view nom) override;
  bool GestionEleves() override;
  // Asks through the question given (none: refused), then records the switch.
  bool ActiverGestionEleves() override;
  void EleveVierge(TypeEleve& fiche) override;
  std::int32_t ChercherEleve(const TypeEleve& fiche, bool avecDate) override;
  bool LireEleve(std::int32_t eleve, TypeEleve& fiche) override;
  std::int32_t CreerEleve(const TypeEleve& fiche) override;
  bool ModifierEleve(const TypeEleve& fiche) override;
  std::int32_t ClasseDEleve(std::int32_t eleve) override;
  bool AffecterEleveAClasse(std::int32_t classe, std::int32_t eleve) override;
  std::vector<std::uint32_t> OptionsDEleve(std::int32_t eleve, std::uint8_t annee) override;
  bool SupprimerOptions(const std::vector<std::uint32_t>& relations) override;
  bool AffecterOption(std::int32_t matiere, std::int32_t eleve, std::int32_t rang, std::uint8_t annee) override;
  std::int32_t ResponsablesDEleve(std::int32_t eleve, TypeResponsablesEleve* sortie) override;
  bool LireResponsable(std::int32_t responsable, TypeResponsable& sortie) override;
  std::int32_t NombreElevesDeResponsable(std::int32_t responsable) override;
  bool SupprimerResponsables(const std::vector<std::uint32_t>& responsables) override;

  // The program's feature switches the imports read ("AnneePrecedente", "InfosSortieEleves",
  // "GestionPermanence", "AdhesionTransport", "StatutsEleves"); none by default.
  void DefinirFonctionnalite(std::string_view nom, bool active);
  // Where the switches not set here are read: the program's feature settings, by name (none:
  // every such switch off).
  void DefinirSourceFonctionnalites(std::function<bool(std::string_view)> source) {
    sourceFonctionnalites_ = std::move(source);
  }
  // The question that switches student management on (the student management's activation,
  // which also asks about the headcounts already entered): true when the user accepts.
  void DefinirActivationGestionEleves(std::function<bool()> question) { activationEleves_ = std::move(question); }

  // What sorts a kind's list again and refreshes its display after an import (the resource
  // lists' runners, given by the windows that open the import; none: nothing to sort).
  void DefinirTrieur(std::function<void(TGenreCibleImport)> trieur) { trieur_ = std::move(trieur); }
  // The levels switch of the program's feature settings.
  void DefinirAvecNiveaux(bool avecNiveaux) { avecNiveaux_ = avecNiveaux; }

  // Runs an import in one base transaction: committed when the work ends, rolled back whole
  // (journal included) when an exception passes, which then goes on. False when the commit
  // failed (the base then stays as a rollback leaves it).
  bool ExecuterEnTransaction(const std::function<void()>& travail);

  // The message of the last refused creation ("" when none was refused).
  std::string DernierRefus() const override { return dernierRefus_; }

 private:
  TNetBaseZoK* BaseProduit() const;
  IServicesRelationsMatiereMEF* Relations() const;

  TNetBase* base_;
  TGrilleImport grille_;
  bool grilleLue_ = false;
  std::string dernierRefus_;
  std::function<void(TGenreCibleImport)> trieur_;
  bool avecNiveaux_ = false;
  std::set<std::string> fonctionnalites_;
  std::function<bool(std::string_view)> sourceFonctionnalites_;
  std::function<bool()> activationEleves_;
};

}  // namespace brevanor
