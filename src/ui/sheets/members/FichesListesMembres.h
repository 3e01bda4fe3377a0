#pragma once
// The subject, student and guardian list forms: each the list form's shape over its kind's
// list logic, with what it adds of its own. The subject list: the creation row's entry order,
// continued entry to the next subject missing its value, the configuration button opening the
// students-per-structure dialog and the default head counts carried to the MEFs and subjects
// that followed them. The student list: the filter strip (a resource kind and one entry),
// read-only outside its work groups, two sort levels, continued entry to the next student
// missing his value. The guardian list: the class filter in its title bar, two sort levels, no
// creation row.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "ui/resources/ActionsEleves.h"
#include "ui/resources/FicheListeEleves.h"
#include "ui/resources/FicheListeMatieres.h"
#include "ui/resources/ListeResponsables.h"
#include "ui/resources/models/ContenuListe.h"
#include "ui/sheets/FormeFicheListe.h"

namespace brevanor {

class TBVbsSkinComboBox;
class TBVLabel;

// What these lists ask of the program besides the shape's services.
struct TServicesListesMembres {
  // The students-per-structure dialog (class and reduced head counts, given and answered);
  // true when validated. Unset: the skinned dialog of the kit.
  std::function<bool(std::uint32_t& classe, std::uint32_t& groupe)> SaisirElevesParStructure;
  // The subject list's running state of a base (made for the base on first use when unset).
  std::function<TContexteListeMatieres*(TNetBase* base)> ContexteMatieres;
};
TServicesListesMembres& ServicesListesMembres();

// The skinned students-per-structure dialog: "FicElevesParStructureTitre", its prompt, the
// whole-class and reduced head counts (entries of 1 to 999), Validate and Cancel; on Validate
// each value is answered (0 for an entry left without a head count).
bool SaisirElevesParStructureKit(std::uint32_t& classe, std::uint32_t& groupe);
// The dialog on the base's two head counts (the hook above when set), its answer applied
// (AppliquerElevesParStructure): true when a value of the base was changed.
bool ChoisirElevesParStructure(TNetBase* base);

// ---- Subjects

class TLogiqueListeMatieres : public TCustomFicheListeMatieres {
 public:
  explicit TLogiqueListeMatieres(TContexteListeMatieres& contexte);
  TBVSkinListe* Liste() override { return Controle; }
  void Placer(const TInfosDisposition&, TRect& rectangle) override;
  void EnregistrerColonnes(std::span<const TColonneFicheListe>) { TCustomFicheListeMatieres::EnregistrerColonnes(); }
  void Remplir() { ReconstruireLignes(); }
  void ChangerCritereTri(std::uint8_t critere);
  int ElementsAffiches(TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;
  TBVSkinListe* Controle;  // owned by the form
};

class TFicheListeMatieresForme : public TFicheListe<TLogiqueListeMatieres> {
 public:
  template <class... A>
  explicit TFicheListeMatieresForme(A&&... arguments) : TFicheListe(std::forward<A>(arguments)...) {
    Brancher();
  }
  void Installer(QWidget* hote, std::uint16_t options) override;
  // The configuration button: the dialog, then each default that changed carried on.
  void ConfigurerEffectifs();
  // Continued entry from a cell (the kit's answer on the creation row).
  TListCoord ContinuerSaisie(const TListCoord& cellule, TypeToucheDeValidation touche);

 private:
  void Brancher();
};

// ---- Students

class TLogiqueListeElevesForme : public TFicheListeEleves {
 public:
  using TFicheListeEleves::TFicheListeEleves;
  void ChangerCritereTri(std::uint8_t critere);
};

class TFicheListeElevesForme : public TFicheListe<TLogiqueListeElevesForme> {
 public:
  template <class... A>
  explicit TFicheListeElevesForme(A&&... arguments) : TFicheListe(std::forward<A>(arguments)...) {
    Brancher();
  }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;
  // The list answers read-only (its cells painted so) outside its work groups.
  bool EstLectureSeule() const { return Forme.LectureSeule; }
  void Disposer();
  TListCoord ContinuerSaisie(const TListCoord& cellule, TypeToucheDeValidation touche);
  // The two combo boxes' changes.
  void GenreRessourceChange(int index);
  void RessourcesChange(int index);

  TBVSkinPanel* TitreListeEleves;
  TBVbsSkinComboBox* ComboBoxGenreRessource;
  TBVbsSkinComboBox* ComboBoxRessources;
  // The student actions behind the cell editors and the deletion.
  std::unique_ptr<TDialoguesActionsElevesKit> Dialogues;
  std::unique_ptr<TActionsEleves> Actions;

 private:
  void Brancher();
  void RemplirCombos();
};

// ---- Guardians

// The guardian list's kind logic: its contents over the guardian kind, its list control and
// painters.
class TLogiqueListeResponsables : public TCustomFicheListe, public IServicesListeResponsables {
 public:
  explicit TLogiqueListeResponsables(TNetBase* base);
  ~TLogiqueListeResponsables() override;
  TBVSkinListe* Liste() override { return Controle; }
  void Placer(const TInfosDisposition&, TRect& rectangle) override;
  void EnregistrerColonnes(std::span<const TColonneFicheListe>);
  void Remplir();
  void ChangerCritereTri(std::uint8_t critere);
  void LireSelection(TypeTableauIndices& elements) override;
  void AppliquerSelection(const TypeTableauIndices& elements) override;
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t& secondNumero,
                         std::uint8_t& secondGenre) override;
  void Actualiser(std::uint8_t option) override;
  int ElementsAffiches(TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;
  std::uint32_t ResponsableDeLigne(int ligne) const;
  // IServicesListeResponsables
  std::vector<std::uint32_t> SelectionListe() override;
  // The kit's in-place editor on the cell being edited.
  bool EditerTexte(std::int32_t colonne, const std::string& valeur, std::uint32_t longueur, std::string& texte) override;
  // The shared choice of the civilities under the list, in the civilities' order.
  bool ChoisirCivilite(std::uint32_t& civilite) override;
  // With a composition the displays, else this list.
  void ActualiserAffichages(int a, int b, int c, int d) override;
  void Bip() override {}
  void ActualiserListe() override { Actualiser(0); }
  void SelectionnerResponsables(const std::vector<std::uint32_t>& responsables) override;
  void TrierListe() override;
  void ViderFiltreClasse() override;

  IContextePeintresListes* ContextePeintres = nullptr;  // not owned; none: no titles
  TNetBase* Base;
  TGenreListeResponsables Genre;
  TContenuListe Contenu;
  TBVSkinListe* Controle;  // owned by the form

 private:
  // The cell of the edit running.
  struct TEditionEnCours {
    TZoKCustomList* Liste = nullptr;
    int Colonne = 0, Ligne = 0;
    TypeToucheDeValidation* Touche = nullptr;
  } Edition;
};

class TFicheListeResponsablesForme : public TFicheListe<TLogiqueListeResponsables> {
 public:
  template <class... A>
  explicit TFicheListeResponsablesForme(A&&... arguments) : TFicheListe(std::forward<A>(arguments)...) {
    Brancher();
  }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;
  void Disposer();
  // The class filter's change (an item of the combo box).
  void ComboClasseChange(int index);
  // Run on every selection change.
  void TraiterSelection();

  TBVLabel* LabelClasse;
  TBVbsSkinComboBox* ComboClasse;

 private:
  void Brancher();
  void RemplirComboClasses();
};

// The three forms with the displays (by class name), over the list module's context of the
// source (the students' contents and settings; the subject and guardian lists on its base);
// and their removal.
void EnregistrerListesMatieresElevesResponsables(std::function<TContexteListes*()> contexte,
                                                TServicesFichesListes& services);
void RetirerListesMatieresElevesResponsables();

}  // namespace brevanor
