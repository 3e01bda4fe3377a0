#pragma once
// The subject and teacher list print dialogs: a print window whose whole client area is the
// print settings panel, bound to a column-list report whose printable draws the dialog's print
// table. The panel and the report are the printing layer's: the dialog asks them of the maker
// that layer installs (InstallerFabriqueImpressionListes), and drives them through the
// interfaces of its model (ui/resources/models/ImpressionsListes.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/objects/Classe.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/resources/models/ColonnesImprimees.h"
#include "ui/resources/models/ImpressionsListes.h"
#include "ui/resources/models/ListeProfesseurs.h"

class QCloseEvent;
class QShowEvent;

namespace brevanor {

class TProprietes;

// What the printing layer gives an opened list print dialog: the settings panel, made as a
// child of the dialog, and the report bound to it. Freed with the dialog, before its children.
class IImpressionDialogueListe {
 public:
  virtual ~IImpressionDialogueListe() = default;
  virtual QWidget* Panneau() = 0;
  virtual IRapportListe& Rapport() = 0;
  virtual IImprimanteListe& Imprimante() = 0;
  // The panel's Preview (1) and Print (2) buttons, and its black-and-white check.
  virtual void SurBouton(std::function<void(std::int32_t bouton)> gestionnaire) = 0;
  virtual void SurNoirEtBlanc(std::function<void()> gestionnaire) = 0;
};

// What a dialog hands the maker: itself (the panel's parent), its steps (whose print table the
// report's printable draws) and the property bag of its options.
struct TDemandeImpressionDialogue {
  QWidget& Dialogue;
  TDialogueImpressionListe& Etapes;
  TProprietes& Options;
  // The dialog puts its own printable on the report (none is made for its print table).
  bool ImprimablePropre = false;
};
using TFabriqueImpressionListes = std::function<std::unique_ptr<IImpressionDialogueListe>(TDemandeImpressionDialogue&)>;
// The maker of the printing layer (empty: none, the dialogs cannot print).
void InstallerFabriqueImpressionListes(TFabriqueImpressionListes fabrique);
const TFabriqueImpressionListes& FabriqueImpressionListes();

// The class names of the two dialogs.
inline constexpr const char* ClasseImpressionMatieres = "TFicheImpStructureMatiereListe";
inline constexpr const char* ClasseImpressionProfesseurs = "TFicheImpStructureProfesseurListe";

class TFicheImpStructureListe : public TBVSkinFormImpression {
 public:
  // rienAImprimer: the nothing-to-print text of the base (empty: there is something).
  TFicheImpStructureListe(const TDescriptionDialogueImpression& description,
                          std::unique_ptr<IContenuImpressionListe> contenu, IServicesColonnesImprimees& services,
                          std::uint8_t mode, const std::string& rienAImprimer, bool avecNoirEtBlanc,
                          QWidget* owner = nullptr);
  ~TFicheImpStructureListe() override;
  std::string NomClasse() const override { return NomFiche; }
  // The window with its design.
  static TFicheImpStructureListe* Creer(const TDescriptionDialogueImpression& description,
                                        std::unique_ptr<IContenuImpressionListe> contenu,
                                        IServicesColonnesImprimees& services, std::uint8_t mode,
                                        const std::string& rienAImprimer, bool avecNoirEtBlanc);
  static void Concevoir(TBVCustomFormArrondie* fenetre);

  // The showing (once): the size and caption, the panel and its report made by the printing
  // layer, the options read, the counts and the columns given. False without a maker.
  bool Afficher();
  // The panel's button: the print run, the dialog closed when it was done.
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  // The closing: the options written back into the bag, the column manager freed.
  void BVSkinFormImpressionClose();

  TDialogueImpressionListe& Etapes() { return Modele; }
  IImpressionDialogueListe* Impression() const { return Sortie.get(); }
  // The panel's header painter of the print list (none by default).
  const IPeintreEnteteImpression* PeintreEntete = nullptr;

 protected:
  // What a dialog with a printable of its own adds: its printable and controls once the
  // printing side is made (before the options are read), its run, and its options written
  // into the bag after the report's.
  bool ImprimablePropre = false;
  virtual void SortiePreparee() {}
  virtual bool Imprimer(std::int32_t bouton) { return Modele.Imprimer(bouton); }
  virtual void OptionsEcrites(TProprietes& sac) { (void)sac; }
  TProprietes* SacOptions() const;

  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  TDescriptionDialogueImpression Description;
  std::unique_ptr<IContenuImpressionListe> Contenu;
  TDialogueImpressionListe Modele;
  TPossede<TProprietes> ProprietesPropres;  // the bag when the dialog was given none
  std::unique_ptr<IImpressionDialogueListe> Sortie;
  std::string NomFiche;
  bool AvecNoirEtBlanc;
  bool Affiche = false, Ferme = false;
};

// What the program's list print dialogs read of the running application: its list-module
// context and current base (std::runtime_error naming the dialog's class without them), the
// printed-column services over that context with their messages in the kit's box, the
// teachers' kind over the teachers' display and its selection, the counts of the teachers of
// the three data choices, the base's half-board and the family caption of a display genre.
struct TContexteListes;
std::pair<TContexteListes*, TNetBase*> ApplicationListesImpression(const char* classe);
// The type of the work group of the current display (0: none); the list prints read their
// columns in it.
std::uint8_t TypeGroupeDeTravailAffiche();
struct TServicesImpressionListesKit {
  explicit TServicesImpressionListesKit(TContexteListes& listes);
  TServicesColonnesImprimeesListes Colonnes;
};
class TSelectionProfesseursKit : public ISourcesListeProfesseurs {
 public:
  std::vector<std::uint32_t> Selectionnes() override;
};
struct TGenreProfesseursKit {
  explicit TGenreProfesseursKit(TNetBase* base) : GenreKit(base, &Selection, DescriptionsColonnesProfesseurs) {}
  TSelectionProfesseursKit Selection;
  TGenreListeProfesseurs GenreKit;
};
std::array<std::uint32_t, 3> ComptesProfesseursImpression(TGenreListeProfesseurs& genre, IServicesColonnesImprimees& s);
bool DemiPensionImpression(TNetBase* base);
std::string TitreFamilleAffichee(TNetBase* base, std::uint8_t genre);

// The two dialogs of the program registered by class name: each made over the application's
// list-module context and current base (none: the window cannot be made, with the reason), the
// subjects' and teachers' displays giving the selections.
void EnregistrerDialoguesImpressionListes();
void RetirerDialoguesImpressionListes();

}  // namespace brevanor
