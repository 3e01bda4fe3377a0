/*
 * Builds a three-row form for the leaving date, the leaving reason and the provenance, and runs it
 * inside a dialog. The controls' handlers write into the model's copy of the record, and Afficher
 * goes the other way, from the model to the controls, with EnAffichage raised so that the handlers
 * ignore what it writes. Charger puts a model on the real base in place of the constructor's empty
 * one, so it comes before any edit. EditerScolariteEleve ties these together: it loads the frame,
 * takes the copy out at validation and hands it to the caller on success.
 */
#include "ui/sheets/students/CadreScolariteEleve.h"

#include <utility>

#include "core/objects/Traduction.h"
#include "model/administration/ListesLibellees.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/sheets/students/CommunCadresEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_csefDate{"FicheZOK_EditionScolariteEleve_RS_DateSortie", "Date de sortie établissement"};
constexpr TChaineDeRessource RS_csefMotif{"FicheZOK_EditionScolariteEleve_RS_Motif", "Motif de sortie de l'établissement"};
constexpr TChaineDeRessource RS_csefProvenance{"FicheZOK_EditionScolariteEleve_RS_Provenance", "Provenance"};
// The reference editors' titles (those of the lists' editor).
constexpr const char* csefCleMotif = "FicLstEdition_RS_TitreMotifSortie";
constexpr const char* csefCleProvenance = "FicLstEdition_RS_TitreProvenance";
// Rows follow each other every 24 pixels from a margin of 8, so the third starts at 56 and ends at
// 80.
constexpr int csefMarge = 8, csefLibelle = 180, csefChamp = 220, csefLigne = 24, csefHauteur = 19;

}  // namespace

// The model starts on a null base so that Modele can be dereferenced before Charger has run.
TCadreEditScolariteEleve::TCadreEditScolariteEleve(QWidget* parent)
    : TBVSkinFrame(parent), Modele(std::make_unique<TModeleScolariteEleve>(nullptr)) {
  setObjectName("TCadreEditScolariteEleve");
  resize(Largeur, Hauteur);
  const auto rangee = [this](const char* nom, const char* nomLibelle, const TChaineDeRessource& texte, int ligne,
                             TBVLabel*& libelle) {
    auto* p = new QWidget(this);
    p->setObjectName(nom);
    p->setGeometry(0, csefMarge + ligne * csefLigne, Largeur, csefLigne);
    libelle = new TBVLabel(p);
    libelle->setObjectName(nomLibelle);
    libelle->setText(QString::fromStdString(TexteRessource(texte)));
    libelle->setGeometry(csefMarge, 2, csefLibelle, csefHauteur - 2);
    return p;
  };
  // Returns the combo and hands the button back through b. The combo covers x 188 to 384 and the
  // button 388 to 408, which leaves 4 pixels between them.
  const auto liste = [](QWidget* p, const char* nom, const char* bouton, TBVbsSkinButton*& b) {
    auto* c = new TBVbsSkinComboBox(p);
    c->setObjectName(nom);
    c->setGeometry(csefMarge + csefLibelle, 0, csefChamp - 24, csefHauteur);
    b = BoutonReferenceEleve(p, bouton);
    b->setGeometry(csefMarge + csefLibelle + csefChamp - 20, 0, 20, csefHauteur);
    return c;
  };
  PanelDateSortieEtab = rangee("PanelDateSortieEtab", "LabelDateSortieEtab", RS_csefDate, 0, LabelDateSortieEtab);
  PanelMotifSortieEtab = rangee("PanelMotifSortieEtab", "LabelMotifSortieEtab", RS_csefMotif, 1, LabelMotifSortieEtab);
  PanelProvenance = rangee("PanelProvenance", "LabelProvenance", RS_csefProvenance, 2, LabelProvenance);
  DateSortieEtab = new TBVbsSkinDateEdit(PanelDateSortieEtab);
  DateSortieEtab->setObjectName("DateSortieEtab");
  DateSortieEtab->setGeometry(csefMarge + csefLibelle, 0, 90, csefHauteur);
  CBMotifSortieEtab = liste(PanelMotifSortieEtab, "CBMotifSortieEtab", "BtnMotifSortieEtab", BtnMotifSortieEtab);
  CBProvenance = liste(PanelProvenance, "CBProvenance", "BtnProvenance", BtnProvenance);

  // The model's answer decides whether the row is drawn again; a false result leaves the edit as
  // the user typed it.
  DateSortieEtab->OnChange = [this](QWidget*) {
    if (EnAffichage) return;
    if (Modele->SaisirDateSortie(DateSortieEtab->Date())) Afficher();
  };
  // The key filter does not consume Delete: the model is cleared and the row redrawn first, then
  // the edit handles the key on its own.
  SurSupprDateEleve(DateSortieEtab, [this] {
    Modele->EffacerDateSortie();
    Afficher();
  });
  // The model receives the row in the list, not the record's number, so the combo must hold the
  // same rows in the same order as Modele->Motifs.
  QObject::connect(CBMotifSortieEtab, &QComboBox::currentIndexChanged, CBMotifSortieEtab, [this](int) {
    if (!EnAffichage) Modele->ChoisirMotif(CBMotifSortieEtab->currentIndex());
  });
  QObject::connect(CBProvenance, &QComboBox::currentIndexChanged, CBProvenance, [this](int) {
    if (!EnAffichage) Modele->ChoisirProvenance(CBProvenance->currentIndex());
  });
  BtnMotifSortieEtab->OnClick = [this](QWidget*) { ChoisirReference(true); };
  BtnProvenance->OnClick = [this](QWidget*) { ChoisirReference(false); };
}

TCadreEditScolariteEleve::~TCadreEditScolariteEleve() = default;

bool TCadreEditScolariteEleve::Charger(TNetBase* base, std::uint32_t eleve) {
  Base = base;
  // The former model is destroyed here with its copy and its unsaved edits; a reference taken
  // earlier from ModeleCadre or EtatValidation no longer holds afterwards.
  Modele = std::make_unique<TModeleScolariteEleve>(base);
  const bool existe = Modele->Charger(eleve);
  const bool rangees = ServicesFichesEleves().GestionScolarite();
  const bool actif = !ConsultationCadres();
  // Visible rows are stacked from the first row's top: 8 + 3 * 24 = 80, giving a frame of 106 with
  // the 26 added below. With the setting off nothing is added and the height is 34.
  int hauteur = PanelDateSortieEtab->y();
  for (QWidget* p : {PanelDateSortieEtab, PanelMotifSortieEtab, PanelProvenance}) {
    p->setVisible(rangees);
    p->setEnabled(actif);
    if (rangees) {
      p->move(0, hauteur);
      hauteur += p->height();
    }
  }
  Afficher();
  resize(Largeur, hauteur + 26);
  return existe;
}

void TCadreEditScolariteEleve::Afficher() {
  // The former value is put back at the end instead of false, so a call made while the flag is
  // already raised does not lower it too early.
  const bool garde = std::exchange(EnAffichage, true);
  AfficherDateEleve(DateSortieEtab, Modele->Eleve.DateSortieEtablissement, AujourdhuiFichesEleves(Base));
  RemplirComboEleve(CBMotifSortieEtab, Modele->Motifs, Modele->ItemMotif());
  RemplirComboEleve(CBProvenance, Modele->Provenances, Modele->ItemProvenance());
  EnAffichage = garde;
}

void TCadreEditScolariteEleve::ChoisirReference(bool motif) {
  // An entry still in progress is dealt with before the editor opens; a true result gives up and
  // leaves the model untouched.
  if (TerminerSaisieEnCours(false)) return;
  const TGenreTable& genre = motif ? GenreMotifSortie : GenreProvenance;
  std::uint32_t numero = 0;
  if (EditerReferenceEleve(TListeLibellee::Table(genre, Base), motif ? csefCleMotif : csefCleProvenance, numero)) {
    if (motif) Modele->ChoisirReferenceMotif(numero);
    else Modele->ChoisirReferenceProvenance(numero);
  } else {
    // The editor may have changed the list even when no record was chosen, so the rows are read
    // again before Afficher refills both combos.
    Modele->RemplirListes();
  }
  Afficher();
}

bool EditerScolariteEleve(TNetBase* base, std::uint32_t eleve, TypeEleve& copie, bool& modifie) {
  if (eleve == 0 || !TEleve::Existe(base, eleve)) return false;
  // This model serves the title alone: it gets the student's number and is never loaded.
  TModeleScolariteEleve titre(base);
  titre.NumeroEleve = eleve;
  // The results wait in these locals while the dialog runs, because the frame and its model belong
  // to the dialog. The caller's copie and modifie stay untouched on a false return.
  TypeEleve lue;
  bool marque = false;
  const bool accepte = ExecuterCadreEnDialogue<TCadreEditScolariteEleve>(
      base, QString::fromStdString(titre.Titre()),
      [&](TCadreEditScolariteEleve& cadre, TTransactionCadre&) {
        (void)cadre.Charger(base, eleve);
        // Comes after Charger, which sets the frame's final height; fitted earlier, the dialog
        // would keep the height from before loading.
        AjusterDialogueAuCadreEleve(&cadre);
      },
      [&](TCadreEditScolariteEleve& cadre) {
        lue = cadre.ModeleCadre().Eleve;
        marque = cadre.ModeleCadre().Modifie;
        // The result of the sending is the answer to the validation, and lue and marque are
        // overwritten each time this routine runs.
        return EnvoisScolariteEleve(base, eleve, lue, marque);
      },
      TexteEleveExistant());
  if (!accepte) return false;
  copie = lue;
  modifie = marque;
  return true;
}

}  // namespace brevanor
