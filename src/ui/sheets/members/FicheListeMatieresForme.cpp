/*
 * Runs the subject list form together with the dialog that sets the default head counts of a class
 * and of a reduced group. TLogiqueListeMatieres creates the list control and answers for its
 * elements and sort, while TFicheListeMatieresForme adds the selection, deletion, entry and title
 * behaviours in Brancher and Installer. The title bar's configuration button leads through
 * ConfigurerEffectifs to ChoisirElevesParStructure, which asks for the two counts and applies them
 * to the base. Sort criterion, list mode and subjects to delete pass through the context returned
 * by ContexteListe.
 */
#include <QGridLayout>
#include <QIntValidator>
#include <memory>
#include <string_view>

#include "kernel/Traduire.h"
#include "model/reference/Matieres.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/sheets/members/FichesListesMembres.h"
#include "ui/sheets/members/models/ListeMatieresForme.h"
#include "ui/sheets/members/models/SaisieContinueListes.h"

namespace brevanor {

namespace {

QString flmfTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// One record shared by the whole program, created at the first call. A function stored in
// SaisirElevesParStructure takes the place of the dialog in ChoisirElevesParStructure.
TServicesListesMembres& ServicesListesMembres() {
  static TServicesListesMembres services;
  return services;
}

namespace {

// The frame of the pupils-per-structure dialog: the prompt, then the whole-class and the
// reduced head counts, each an entry of 1 to 999.
class TFrameElevesParStructure : public QWidget {
 public:
  TFrameElevesParStructure(std::uint32_t classe, std::uint32_t reduit) {
    auto* grille = new QGridLayout(this);
    auto* invite = new TBVLabel(this);
    invite->SetCaption(flmfTexte("FicElevesParStructureSaisissez"));
    grille->addWidget(invite, 0, 0, 1, 2);
    // One validator serves both entries and belongs to the frame, which deletes it.
    auto* validateur = new QIntValidator(static_cast<int>(EffectifStructureMin), static_cast<int>(EffectifStructureMax), this);
    const std::uint32_t valeurs[2] = {classe, reduit};
    const char* cles[2] = {"FicElevesParStructureEffectifPourClasse", "FicElevesParStructureEffectifReduit"};
    const char* noms[2] = {"EditEffectifClasse", "EditEffectifReduit"};
    // Index 0 is the whole class and 1 the reduced count, in the same order in the three arrays
    // and in Valeur. The prompt takes grid row 0, so entry i goes on row i + 1.
    for (int i = 0; i < 2; ++i) {
      auto* libelle = new TBVLabel(this);
      libelle->SetCaption(flmfTexte(cles[i]));
      Saisies[i] = new TBVbsSkinEdit(this);
      Saisies[i]->setObjectName(noms[i]);
      Saisies[i]->setMaxLength(static_cast<int>(ChiffresEffectifMax));
      Saisies[i]->setValidator(validateur);
      Saisies[i]->setText(QString::number(valeurs[i]));
      grille->addWidget(libelle, i + 1, 0);
      grille->addWidget(Saisies[i], i + 1, 1);
    }
    resize(300, 90);
  }
  // The value typed (0 when the entry holds no head count).
  std::uint32_t Valeur(int i) const { return LireEffectifSaisi(Saisies[i]->text().toStdString()).value_or(0); }

 private:
  TBVbsSkinEdit* Saisies[2] = {};
};

}  // namespace

// Shows the two counts received and writes them back when the dialog ends on OK. On any other
// answer both references keep their values.
bool SaisirElevesParStructureKit(std::uint32_t& classe, std::uint32_t& groupe) {
  TFrameElevesParStructure cadre(classe, groupe);
  if (AfficherMessage(true, {}, TraduireOuCle("FicElevesParStructureTitre"), 2, MDBOk | MDBCancel, &cadre) != mrOk)
    return false;
  // An entry that does not read as a head count arrives here as 0 and is handed to the caller as
  // it is.
  classe = cadre.Valeur(0);
  groupe = cadre.Valeur(1);
  return true;
}

// Starts from the base's current defaults. False means either that the entry was given up, with
// nothing applied, or that AppliquerElevesParStructure itself answered false.
bool ChoisirElevesParStructure(TNetBase* base) {
  std::uint32_t classe = EffectifClasseDefautBase(base), reduit = EffectifGroupeDefautBase(base);
  const auto& saisir = ServicesListesMembres().SaisirElevesParStructure;
  if (!(saisir ? saisir(classe, reduit) : SaisirElevesParStructureKit(classe, reduit))) return false;
  return AppliquerElevesParStructure(base, classe, reduit);
}

// ---- The kind logic

TLogiqueListeMatieres::TLogiqueListeMatieres(TContexteListeMatieres& contexte)
    : TCustomFicheListeMatieres(contexte), Controle(new TBVSkinListe(this)) {
  Controle->SetZoKOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
  Controle->SetFixedCols(0);
  // Both rows are fixed, so the list starts without any subject row.
  Controle->SetRowCount(2);
  Controle->SetFixedRows(2);
  Controle->ListeInterne()->SetDefaultRowHeight(19);
  Controle->SetAvecBoutonCle(true);
  Controle->SetAideBoutonCle(flmfTexte("FicListeMatiereHintPersonnaliserListe"));
  Controle->ListeInterne()->LibelleCreationCourt = flmfTexte("FicListeMatiereNouveauCourt");
  Controle->ListeInterne()->LibelleCreationLong = flmfTexte("FicListeMatiereNouveauLong");
  Catalogue = CatalogueColonnesListes();
}

void TLogiqueListeMatieres::Placer(const TInfosDisposition&, TRect& rectangle) { Controle->setGeometry(VersQRect(rectangle)); }

void TLogiqueListeMatieres::ChangerCritereTri(std::uint8_t critere) {
  // Zero stands for no criterion: the sort in the context is kept and the rows are not sorted
  // again.
  if (critere == 0) return;
  ContexteListe().GenreTri = critere;
  TrierListe();
}

// Adds the subjects of the rows as displayed, in display order, to what the base class puts in.
// Rows are counted from 1 here, unlike grid rows, which include the fixed ones.
int TLogiqueListeMatieres::ElementsAffiches(TypeTableauIndices& elements) {
  TCustomFicheListe::ElementsAffiches(elements);
  for (int ligne = 1; ligne <= NombreLignesMatieres(); ++ligne) elements.AjouterALaFin(MatiereDeLigne(ligne));
  return static_cast<int>(elements.Nombre());
}

int TLogiqueListeMatieres::TousLesElements(TypeTableauIndices& elements) {
  // The subject records but the no-subject one.
  TCustomFicheListe::TousLesElements(elements);
  // The number of the no-subject record is read once, before the walk, and compared with each
  // record. The walk goes over the base and not the rows, so subjects that are not displayed are
  // included.
  const std::uint32_t vide = TMatiere::NumeroVide(Base());
  (void)TMatiere::PourChaque(Base(), 7, [&](std::uint32_t m, const TypeMatiere&) {
    if (m != vide) elements.AjouterALaFin(m);
    return false;
  });
  return static_cast<int>(elements.Nombre());
}

// ---- The form

void TFicheListeMatieresForme::Brancher() {
  Forme.CritereTri = ContexteListe().GenreTri;
  // The subjects' re-selection signals the selection again: the publication is not re-entered.
  Controle->SurSelection = [suite = Controle->SurSelection, enCours = std::make_shared<bool>(false)](QWidget* e) {
    // The flag is held by a shared pointer because it has to last from one call to the next. A
    // signal raised while the publication runs finds it set and returns at once.
    if (*enCours || !suite) return;
    *enCours = true;
    // The destructor lowers the flag on every way out, an exception included; were it to stay up,
    // later selections would no longer be published.
    struct Fin {
      bool& v;
      ~Fin() { v = false; }
    } fin{*enCours};
    suite(e);
  };
  // The creation row's entry order, by the code's column being shown.
  Forme.ApresCatalogue = [this] {
    // The position in the returned order becomes the entry rank, counted from 1: the first name
    // gets 1, the second 2. It is computed after the catalogue has been applied because it depends
    // on whether the code's column is visible.
    const auto ordre = OrdreSaisieCreationMatieres(Controle->ColonneVisible(ColonnesMatieres[ColMatiereCode]));
    for (std::size_t i = 0; i < ordre.size(); ++i)
      Controle->SetOrdreColonne(Controle->NumeroColonne(ordre[i]), static_cast<int>(i) + 1);
  };
  Forme.SupprimerSelection = [this] {
    ContexteListe().Selection.clear();
    // The context's selection is reloaded from the shared record of this genre, so the deletion
    // works on what is selected at the moment of the request.
    const TypeTableauIndices& s = SelectionsParGenre()[Forme.Membre.GenreSelection].Selection;
    ContexteListe().Selection.assign(s.Elements(), s.Elements() + s.Nombre());
    SupprimerMatieresSelectionnees(ContexteListe());
    Actualiser(1);
  };
  // The kind's deletion with its questions, wherever the rows were dropped.
  Controle->SurSuppression = [this](QWidget*) {
    // In consultation or on a read-only list the signal has no effect. Otherwise it joins the same
    // path as the form's own deletion, questions included.
    if (!Forme.Consultation() && !Forme.LectureSeule) Forme.SupprimerSelection();
  };
  Controle->SurContinuerEdition = [this](QWidget*, const TListCoord& cellule, TypeToucheDeValidation touche,
                                         TListCoord& offset) { offset = ContinuerSaisie(cellule, touche); };
  // The earlier handler is captured before being replaced and runs first; the sort then sees the
  // value just entered, and the selection is published again.
  Controle->SurTerminerEdition = [this, suite = Controle->SurTerminerEdition](QWidget* emetteur) {
    if (suite) suite(emetteur);
    TrierListe();
    Forme.NotifierSelection(true);
  };
  Forme.PanneauTitre->OnConfigurationClick = [this] { ConfigurerEffectifs(); };
}

// Gives the offset to the next cell to edit: the list's own move on the creation row, elsewhere a
// move down the same column to the next subject without a value.
TListCoord TFicheListeMatieresForme::ContinuerSaisie(const TListCoord& cellule, TypeToucheDeValidation touche) {
  TZoKCustomList& l = *Controle->ListeInterne();
  TListCoord offset{0, 0};
  if (EstLigneCreation(l, cellule.Y)) {
    l.ContinuerEdition(cellule, touche, offset);
    return offset;
  }
  // Cell columns count from 0 and displayed names from 1, so X = 0 reads the name of column 1.
  const std::string colonne = Controle->GetNomColonneAffichee(cellule.X + 1);
  // Read once and captured by value, so each row is tested against the same family.
  const std::uint32_t famille = FamilleAfficheeMatieres(ContexteListe());
  std::function<bool(std::int32_t)> manquante;
  if (SaisieContinueMatiere(colonne))
    manquante = [this, colonne, famille](std::int32_t ligne) {
      return ValeurMatiereManquante(Base(), MatiereDeLigne(ligne), colonne, famille);
    };
  // The grid row is turned into a subject row, the numbering that MatiereDeLigne and
  // NombreLignesMatieres use.
  const auto position = static_cast<std::int32_t>(PositionDeLigneGrille(l, cellule.Y));
  offset.Y = LignesJusquAValeurManquante(position, NombreLignesMatieres(), manquante);
  return offset;
}

void TFicheListeMatieresForme::Installer(QWidget* hote, std::uint16_t options) {
  // Stays null without a composition; est then answers false to every question about the display
  // and the title is chosen on that basis.
  TAffichageApp* affichage = Composition() != nullptr ? Affichage() : nullptr;
  const auto est = [affichage](const char* g, const char* o, const char* a) {
    return affichage != nullptr && affichage->EstAffichage(g, o, a);
  };
  TitreSelection = flmfTexte(TitreLongListeMatieres(est));
  // The titles and the family column read the catalogue of the list's work group.
  ContexteListe().ModeListe = Forme.Groupe();
  TFicheListe::Installer(hote, options);
  // The button depends on the work group and on consultation mode; its state and hint are set only
  // when it is shown.
  const bool configuration = BoutonConfigurationMatieres(Forme.Groupe(), Forme.Consultation());
  Forme.PanneauTitre->SetBoutonConfiguration(configuration);
  if (configuration) {
    Forme.PanneauTitre->SetBoutonConfigurationEnabled(true);
    Forme.PanneauTitre->SetHintConfiguration(flmfTexte("FicListeMatiereHintBtnConfiguration"));
  }
  // The subject constraints display shows no selection count.
  const bool contraintes = affichage != nullptr && affichage->EstCourant() &&
                           std::string_view(TitreLongListeMatieres(est)) == "FicListeMatieresATitre";
  Forme.LibelleSelection->setVisible(!contraintes);
}

void TFicheListeMatieresForme::ConfigurerEffectifs() {
  // When the entry is given up or not applied, neither the list nor the displays are refreshed.
  if (!ChoisirElevesParStructure(Base())) return;
  Actualiser(0);
  if (Composition() != nullptr) ActualiserAffichages(true, true, 1);
}

}  // namespace brevanor
