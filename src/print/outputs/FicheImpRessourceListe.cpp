/*
 * Runs the print dialog of a resource list, whose particular options, texts, data and printable
 * come from a contents object given at creation. When the output is ready, the dialog creates the
 * printable and builds the controls that the contents describe. The first showing then loads the
 * page settings of the different modes and puts a wrapper around the column manager, so that the
 * column check box follows the printed columns. Controls write straight into values held by the
 * contents, which is then told of the change and may alter other controls. At closing, the options
 * go to the bag together with the page settings of the visited modes.
 */
#include "print/outputs/FicheImpRessourceListe.h"

#include <QShowEvent>
#include <algorithm>
#include <array>
#include <span>

#include "kernel/Traduire.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

// The base dialog knows nothing of this declaration type, so the fields it needs are copied into
// its own description.
TDescriptionDialogueImpression descriptionDialogue(const TDeclarationListeRessource& d) {
  return {d.Liste, d.Largeur, d.Hauteur, d.CleTitreFenetre, d.CleTitre};
}

}  // namespace

// Delegates so that the raw pointer is taken before ownership passes to the base. The other
// constructor receives the owner by rvalue reference, so std::move transfers nothing while the
// arguments are evaluated and get() gives the real address in whatever order they are.
TFicheImpRessourceListe::TFicheImpRessourceListe(const TDeclarationListeRessource& declaration,
                                                 std::unique_ptr<IContenuListeRessource> contenu,
                                                 IServicesColonnesImprimees& services, std::uint8_t mode,
                                                 TNetBase* base, QWidget* owner)
    : TFicheImpRessourceListe(declaration, contenu.get(), std::move(contenu), services, mode, base, owner) {}

// The base dialog owns the contents; this one keeps their own interface.
TFicheImpRessourceListe::TFicheImpRessourceListe(const TDeclarationListeRessource& declaration,
                                                 IContenuListeRessource* brut,
                                                 std::unique_ptr<IContenuListeRessource>&& contenu,
                                                 IServicesColonnesImprimees& services, std::uint8_t mode,
                                                 TNetBase* base, QWidget* owner)
    : TFicheImpStructureListe(descriptionDialogue(declaration), std::unique_ptr<IContenuImpressionListe>(std::move(contenu)),
                              services, mode, brut->TexteRefus(declaration, base), false, owner),
      Declaration(declaration), Contenu(brut) {
  ImprimablePropre = true;
}

// Every change of the organiser's or the transfer list's columns goes to the manager the
// dialog's steps made, then the box follows the printed columns.
class TFicheImpRessourceListe::TGestionnaireAvecCase : public IGestionnaireColonnesImp {
 public:
  // Holds two references, without ownership: the panel's former manager and the dialog. Both must
  // stay valid for as long as the panel uses this manager.
  TGestionnaireAvecCase(IGestionnaireColonnesImp& gestionnaire, TFicheImpRessourceListe& fiche)
      : Gestionnaire(gestionnaire), Fiche(fiche) {}
  // The call is forwarded first, so that the check box is refreshed from the columns as they stand
  // after the change. The other notifications that alter columns keep the same order.
  void ActualiserInfosColonnes() override {
    Gestionnaire.ActualiserInfosColonnes();
    Fiche.ActualiserCaseColonnes();
  }
  void ColonneDeplacee() override {
    Gestionnaire.ColonneDeplacee();
    Fiche.ActualiserCaseColonnes();
  }
  // Sorting is passed on without refreshing the check box, as are the three authorisation queries.
  void TrierColonnes(std::int32_t niveau) override { Gestionnaire.TrierColonnes(niveau); }
  void ClicBoutonBas(std::uint32_t haute, std::uint32_t basse) override {
    Gestionnaire.ClicBoutonBas(haute, basse);
    Fiche.ActualiserCaseColonnes();
  }
  void ClicBoutonHaut(std::uint32_t haute, std::uint32_t basse) override {
    Gestionnaire.ClicBoutonHaut(haute, basse);
    Fiche.ActualiserCaseColonnes();
  }
  bool AutoriserBoutonBas() override { return Gestionnaire.AutoriserBoutonBas(); }
  bool AutoriserBoutonHaut() override { return Gestionnaire.AutoriserBoutonHaut(); }
  void ListeModifiee() override {
    Gestionnaire.ListeModifiee();
    Fiche.ActualiserCaseColonnes();
  }
  bool AutoriserPassage(std::uint32_t element) override { return Gestionnaire.AutoriserPassage(element); }
  IGestionnaireColonnesImp& Gestionnaire;  // the panel's until this one took its place

 private:
  TFicheImpRessourceListe& Fiche;
};

// The options are written while this dialog still answers for its own; the panel gets its own
// manager back before it is freed.
TFicheImpRessourceListe::~TFicheImpRessourceListe() {
  // The former manager is put back if the panel still points at this wrapper; one installed by
  // someone else meanwhile is left alone. Without this the panel would keep a pointer to an object
  // freed with this dialog's members.
  if (TImpressionDialogueListeZOK* z = GestionnaireCase != nullptr ? SortieZOK() : nullptr;
      z != nullptr && z->Forme().Modele().Gestionnaire == GestionnaireCase.get())
    z->Forme().SetGestionnaireColonnes(&GestionnaireCase->Gestionnaire);
  BVSkinFormImpressionClose();
}

// Completes the dialog after the base has handled the showing. The three steps have their own
// conditions, so one that cannot run yet is tried again at the next showing, and one already done
// is not repeated.
void TFicheImpRessourceListe::showEvent(QShowEvent* e) {
  TFicheImpStructureListe::showEvent(e);
  // Once the counts and the saved options are in: the current mode's page settings, and for a
  // member without the choice of all that choice disabled, a saved one moved to the extraction.
  if (!ReglagesMembrePris && SortieZOK() != nullptr) {
    ReglagesMembrePris = true;
    // Loading the page settings reads options into the report and can bring back a saved choice of
    // everything, so that choice is removed afterwards.
    PrendreMisesEnPage();
    RetirerChoixTout();
  }
  // The options kept with the printable's, read with the report's just now.
  if (DansImprimable && !OptionsImprimablePrises) {
    OptionsImprimablePrises = true;
    // SortiePreparee took these values before the report's options were read. They are copied
    // again now, and the check boxes already created are brought into line.
    PeriodeDansLeTitre = *DansImprimable->PeriodeDansLeTitre;
    OptionCaseColonnes = *DansImprimable->CaseColonnes;
    if (CheckBoxPeriodeDansLeTitre != nullptr) CheckBoxPeriodeDansLeTitre->SetCoche(PeriodeDansLeTitre);
    if (CaseColonnes != nullptr) CaseColonnes->SetCoche(OptionCaseColonnes);
  }
  TImpressionDialogueListeZOK* z = SortieZOK();
  // Without a column check box there is nothing to keep up to date, so the panel keeps its
  // manager. The test on GestionnaireCase prevents wrapping the wrapper at a second showing.
  if (CaseColonnes == nullptr || GestionnaireCase != nullptr || z == nullptr) return;
  IGestionnaireColonnesImp* actuel = z->Forme().Modele().Gestionnaire;
  if (actuel == nullptr) return;
  GestionnaireCase = std::make_unique<TGestionnaireAvecCase>(*actuel, *this);
  z->Forme().SetGestionnaireColonnes(GestionnaireCase.get());
  ActualiserCaseColonnes();
}

// The window's set-up function is registered under the declaration's class name before the window
// of that class is created. Ownership of the contents passes to the new dialog.
TFicheImpRessourceListe* TFicheImpRessourceListe::Creer(const TDeclarationListeRessource& declaration,
                                                        std::unique_ptr<IContenuListeRessource> contenu,
                                                        IServicesColonnesImprimees& services, std::uint8_t mode,
                                                        TNetBase* base) {
  EnregistrerConstructeurFenetreArrondie(declaration.ClasseDialogue, &TFicheImpStructureListe::Concevoir);
  return CreerFenetreArrondie<TFicheImpRessourceListe>(declaration, std::move(contenu), services, mode, base);
}

// Gives null when there is no output yet or when it is of another type, so callers test the result
// before touching the panel or the report.
TImpressionDialogueListeZOK* TFicheImpRessourceListe::SortieZOK() const {
  return dynamic_cast<TImpressionDialogueListeZOK*>(Impression());
}

// Called once the output exists, to fit it to this list. The contents reads its options before the
// controls are made, because the controls take their first state from those values.
void TFicheImpRessourceListe::SortiePreparee() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr) return;
  z->Organisateur().SetNombreTris(Declaration.NombreTris);
  z->Forme().B_DetailRessources = Declaration.DetailRessources;
  // The list wraps the organiser's column model and is handed to the printable next, so it has to
  // exist first. ActualiserCaseColonnes reads the same list.
  Liste = std::make_unique<TListeParametrableOrganisateur>(z->Organisateur().Modele());
  ImprimableCourant = &Contenu->CreerImprimable(z->RapportListe(), *Liste, Etapes().Catalogue(), Etapes().ModeAffichage());
  // Images are loaded at first use and kept by name. The map holds them through unique_ptr, so the
  // address returned stays valid when further images are added.
  ImprimableCourant->Image = [this](std::string_view nom) -> const IImageImp* {
    auto it = Images.find(nom);
    if (it == Images.end())
      it = Images.emplace(std::string(nom), std::make_unique<TImageQtImp>(ImageParNom(std::string(nom)))).first;
    return it->second.get();
  };
  DansImprimable = Contenu->OptionsImprimable();
  // With options kept in the printable, the value comes through its pointer; otherwise it is read
  // from the dialog's bag.
  PeriodeDansLeTitre = DansImprimable ? *DansImprimable->PeriodeDansLeTitre : LirePeriodeDansLeTitre(SacOptions());
  Contenu->LireOptions(SacOptions());
  const IContenuListeRessource::TPanneauMembre p = Contenu->PanneauMembre();
  // A size of zero or less means the contents sets no limit, and the panel keeps its own.
  if (p.TailleMin > 0) z->Forme().SetTailleFontMin(p.TailleMin);
  if (p.TailleMax > 0) z->Forme().SetTailleFontMax(p.TailleMax);
  z->Forme().AffichagePDFUnDocumentParRessource = p.DocumentParRessource;
  z->Forme().AvecChoixDonnees = p.AvecChoixDonnees;
  if (const std::array<std::string, 3> d = Contenu->TextesDetail(); !d[0].empty() || !d[1].empty() || !d[2].empty())
    z->Forme().SetDetails(d[0], d[1], d[2], 7);
  const std::array<const char*, 3> cles = Contenu->ClesChoix();
  // A null key leaves the panel's own label in place, so a list can rename one choice without
  // restating the others.
  if (cles[0] != nullptr) z->Forme().SetLibelleSelection(TraduireOuCle(cles[0]));
  if (cles[1] != nullptr) z->Forme().SetLibelleExtraction(TraduireOuCle(cles[1]));
  if (cles[2] != nullptr) z->Forme().SetLibelleTout(TraduireOuCle(cles[2]));
  if (const IContenuListeRessource::TChoixEmpiles* e = Contenu->ChoixEmpiles())
    z->Forme().EmpilerChoixDonnees(" " + TraduireOuCle(e->CleLegende) + " ", e->Largeurs, e->Pas);
  CreerControlesMembre(z->Forme());
  const std::array<const char*, 2> pages = Contenu->ClesPagesOptions();
  if (pages[0] != nullptr) z->Forme().SetTexteOptions(QString::fromStdString(TraduireOuCle(pages[0])));
  if (pages[1] != nullptr) z->Forme().Page(3)->SetCaption(QString::fromStdString(TraduireOuCle(pages[1])));
  // A member without a print list lays its own columns out: no organiser, no column page.
  if (Declaration.Liste == 0) {
    z->Organisateur().hide();
    z->Forme().Contenu_Affichage = false;
  }
  if (const IContenuListeRessource::TCaseColonnes* d = Contenu->CaseColonnes()) {
    // Ticked unless something says otherwise: without a bag the result is true, and true is also
    // the default passed when reading the bag.
    OptionCaseColonnes = DansImprimable ? *DansImprimable->CaseColonnes
                                        : SacOptions() == nullptr || SacOptions()->LireBooleen(d->CleOption, true);
    // In the column area, under the transfer list.
    CaseColonnes = new TBVSkinCheckBox();
    CaseColonnes->setObjectName(QString::fromLatin1(d->Nom));
    CaseColonnes->SetCaption(QString::fromStdString(TraduireOuCle(d->CleTexte)));
    z->Forme().SetHauteurContenu(d->HauteurZone);
    z->Forme().SetHauteurTransfert(d->HauteurTransfert);
    z->Forme().AttacherCaseACocher(CaseColonnes);
    // The width leaves the margin X on both sides and 40 more pixels: a dialog 600 wide with X =
    // 10 gives 600 - 20 - 40 = 540. The lower bound of 0 prevents a negative width on a narrow
    // dialog.
    CaseColonnes->setGeometry(d->X, d->Y, std::max(0, width() - 2 * d->X - 40), 18);
    CaseColonnes->SetCoche(OptionCaseColonnes);
    CaseColonnes->OnClick = [this](QWidget*) {
      OptionCaseColonnes = CaseColonnes->Checked();
      // Written through at once, because in this case OptionsEcrites does not save the dialog's
      // own copy.
      if (DansImprimable) *DansImprimable->CaseColonnes = OptionCaseColonnes;
    };
    ActualiserCaseColonnes();
  }
  // What follows concerns the period check box alone. A step meant for every list must come before
  // this return.
  if (!Declaration.PeriodeDansLeTitre) return;
  TBVSkinImprimanteListe& panneau = z->Forme();
  GroupBoxOptions = new TBVSkinGroupBox();
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  GroupBoxOptions->SetCaption(QString::fromStdString(" " + TraduireOuCle("FicImpRessourceCoursListeOption") + " "));
  GroupBoxOptions->setGeometry(8, 8, 520, 48);
  CheckBoxPeriodeDansLeTitre = new TBVSkinCheckBox(GroupBoxOptions);
  CheckBoxPeriodeDansLeTitre->setObjectName(QStringLiteral("CheckBoxPeriodeDansLeTitre"));
  CheckBoxPeriodeDansLeTitre->SetCaption(
      QString::fromStdString(TraduireOuCle(Declaration.CleCasePeriode != nullptr
                                               ? Declaration.CleCasePeriode
                                               : "FicImpRessourceProfesseurListePeriodeDansLeTitre")));
  CheckBoxPeriodeDansLeTitre->setGeometry(12, 20, 496, 18);
  CheckBoxPeriodeDansLeTitre->SetCoche(PeriodeDansLeTitre);
  CheckBoxPeriodeDansLeTitre->OnClick = [this](QWidget*) { CheckBoxPeriodeDansLeTitreClick(); };
  panneau.PlacerDansOptions(GroupBoxOptions);
  // the page shows when the options are read
  panneau.Options_Affichage = panneau.Options_Affichage || Contenu->PlusieursPeriodes;
  GroupBoxOptions->setVisible(Contenu->PlusieursPeriodes);
  if (Contenu->PlusieursPeriodes && Declaration.HauteurAvecOptions > 0) resize(width(), Declaration.HauteurAvecOptions);
}

// Builds the group boxes and controls the contents describes, links them to its values and stacks
// them on the two options pages. Without groups it returns at once and leaves the panel as it was.
void TFicheImpRessourceListe::CreerControlesMembre(TBVSkinImprimanteListe& panneau) {
  const auto groupes = Contenu->GroupesMembre();
  const auto options = Contenu->OptionsMembre();
  if (groupes.empty()) return;
  const auto montre = [this](const IContenuListeRessource::TOptionMembre& o) {
    return !o.SiPlusieursPeriodes || Contenu->PlusieursPeriodes;
  };
  // Each options page stacks its own groups.
  std::array<std::int32_t, 2> ys{8, 8}, hauts{8, 8};
  std::array<TBVSkinGroupBox*, 2> precedentes{nullptr, nullptr};
  for (std::size_t g = 0; g < groupes.size(); ++g) {
    const std::size_t p = groupes[g].AutresOptions ? 1 : 0;
    std::int32_t &y = ys[p], &haut = hauts[p];
    TBVSkinGroupBox*& precedente = precedentes[p];
    auto* boite = new TBVSkinGroupBox();
    boite->setObjectName(QString::fromLatin1(groupes[g].Nom));
    if (groupes[g].CleTexte != nullptr)
      boite->SetCaption(QString::fromStdString(" " + TraduireOuCle(groupes[g].CleTexte) + " "));
    std::int32_t bas = 0;
    for (const auto& o : options) {
      // An option reserved for several periods is not created when there is one period, so it
      // takes no height and a later search for its control finds nothing.
      if (o.Groupe != static_cast<std::int32_t>(g) || !montre(o)) continue;
      bas = std::max(bas, o.Y + o.Hauteur);
      // The handlers below keep this pointer, so the contents must not move its values while the
      // dialog exists.
      bool* valeur = Contenu->ValeurOption(o.Valeur);
      // Recording the control under its name is what lets the later refreshes find it through
      // ControleMembre.
      const auto controle = [&](QWidget* w, const char* nom, std::int32_t x, std::int32_t largeur) {
        w->setObjectName(QString::fromLatin1(nom));
        w->setGeometry(x, o.Y, largeur, o.Hauteur);
        ControlesMembre.push_back(w);
      };
      switch (o.Genre) {
        case IContenuListeRessource::TGenreControleMembre::Case: {
          auto* c = new TBVSkinCheckBox(boite);
          c->SetCaption(QString::fromStdString(TraduireOuCle(o.CleTexte)));
          controle(c, o.Nom, o.X, o.Largeur);
          if (valeur != nullptr) {
            c->SetCoche(*valeur);
            // The value is stored before the contents is told, since its reaction may change other
            // options or the print mode. The page settings, ticks and enabled states are refreshed
            // afterwards, from the result. The option number is copied into the handler because o
            // is a loop variable.
            c->OnClick = [this, c, valeur, v = o.Valeur](QWidget*) {
              *valeur = c->Checked();
              Contenu->OptionChangee(v);
              SuivreMiseEnPage();
              ActualiserCoches();
              ActualiserActivations();
            };
          }
          break;
        }
        case IContenuListeRessource::TGenreControleMembre::Radios: {
          auto* oui = new TBVSkinRadioButton(boite);
          auto* non = new TBVSkinRadioButton(boite);
          oui->SetCaption(QString::fromStdString(TraduireOuCle(o.CleTexte)));
          non->SetCaption(QString::fromStdString(TraduireOuCle(o.CleTexteSecond)));
          controle(oui, o.Nom, o.X, o.Largeur);
          // The helper places the second button on top of the first, and move then shifts it down.
          // With Y = 20 and a height of 18 it lands at 42, and the group's lower edge becomes 20 +
          // 36 + 4 = 60.
          if (o.SecondDessous) {
            controle(non, o.NomSecond, o.X, o.Largeur);
            non->move(o.X, o.Y + o.Hauteur + 4);
            bas = std::max(bas, o.Y + 2 * o.Hauteur + 4);
          } else {
            controle(non, o.NomSecond, o.X + o.Largeur + 8, o.Largeur);
          }
          if (valeur != nullptr) {
            oui->SetCoche(*valeur);
            non->SetCoche(!*valeur);
            // The member hears of the choice as of a check box's.
            const auto choisi = [this, oui, valeur, v = o.Valeur](QWidget*) {
              *valeur = oui->Checked();
              Contenu->OptionChangee(v);
              SuivreMiseEnPage();
              ActualiserCoches();
              ActualiserActivations();
            };
            oui->OnClick = choisi;
            non->OnClick = choisi;
          }
          break;
        }
        case IContenuListeRessource::TGenreControleMembre::Libelle: {
          auto* l = new TBVLabel(boite);
          l->SetCaption(QString::fromStdString(TraduireOuCle(o.CleTexte)));
          l->setWordWrap(o.Hauteur > 18);
          controle(l, o.Nom, o.X, o.Largeur);
          break;
        }
        case IContenuListeRessource::TGenreControleMembre::Date: {
          auto* e = new TBVbsSkinDateEdit(boite);
          controle(e, o.Nom, o.X, o.Largeur);
          // The contents may adjust the date or others that depend on it, so the controls are
          // refilled from its answer. The refill uses SetDateSansEvenement, as this handler calls
          // it in turn.
          e->OnChange = [this, e, v = o.Valeur](QWidget*) {
            Contenu->ChoisirDateMembre(v, e->Date());
            ActualiserValeursMembre();
          };
          break;
        }
        case IContenuListeRessource::TGenreControleMembre::Liste: {
          auto* l = new TBVbsSkinComboBox(boite);
          controle(l, o.Nom, o.X, o.Largeur);
          // Qt emits activated for a choice made by the user and not for setCurrentIndex, so
          // refilling the list in ActualiserValeursMembre does not come back here.
          QObject::connect(l, qOverload<int>(&QComboBox::activated), this, [this, v = o.Valeur](int i) {
            Contenu->ChoisirListeMembre(v, i);
            ActualiserValeursMembre();
          });
          break;
        }
        case IContenuListeRessource::TGenreControleMembre::Texte: {
          auto* t = new TBVbsSkinEdit(boite);
          controle(t, o.Nom, o.X, o.Largeur);
          if (o.LongueurMax > 0) t->setMaxLength(o.LongueurMax);
          if (std::string* texte = Contenu->TexteMembre(o.Valeur)) {
            // The text is set before the signal is connected, so showing the first value does not
            // write it back. Typing then updates the contents' string directly.
            t->setText(QString::fromStdString(*texte));
            QObject::connect(t, &QLineEdit::textChanged, this, [texte](const QString& q) { *texte = q.toStdString(); });
          }
          break;
        }
      }
    }
    std::int32_t hauteur = bas + 12;
    // Boxes on one line share the greater height. If a box of 60 at top 8 is followed by one of 80
    // on its line, the first is stretched to 80, both stay at 8 and the next row starts at 8 + 80
    // + 8 = 96.
    if (groupes[g].MemeLigne && precedente != nullptr) {
      hauteur = std::max(hauteur, precedente->height());
      precedente->resize(precedente->width(), hauteur);
      boite->setGeometry(groupes[g].X, haut, groupes[g].Largeur, hauteur);
      y = haut + hauteur + 8;
    } else {
      // A new row begins at the next free position, which is remembered for a box that may join it
      // on the right.
      haut = y;
      boite->setGeometry(groupes[g].X, y, groupes[g].Largeur, hauteur);
      y += hauteur + 8;
    }
    precedente = boite;
    ControlesMembre.push_back(boite);
    if (groupes[g].AutresOptions)
      panneau.PlacerDansAutresOptions(boite);
    else
      panneau.PlacerDansOptions(boite);
  }
  // The options page stays shown in every mode: it holds the choice of what to print.
  panneau.Options_Affichage = true;
  // An option shown only with several periods takes its line on a taller dialog.
  if (std::any_of(options.begin(), options.end(), [](const auto& o) { return o.SiPlusieursPeriodes; }) &&
      Contenu->PlusieursPeriodes)
    resize(width(), height() + 20);
  // Date and list controls were created without content and receive it here. The enabled and
  // visible states come next, once the controls and boxes are registered.
  ActualiserValeursMembre();
  ActualiserActivations();
}

// Refills the date and list controls from the contents, since a choice in one can change the
// limits or entries of another. An option without a control is passed over, because dynamic_cast
// of a null pointer gives null.
void TFicheImpRessourceListe::ActualiserValeursMembre() {
  for (const auto& o : Contenu->OptionsMembre()) {
    QWidget* w = ControleMembre(o.Nom);
    if (auto* e = o.Genre == IContenuListeRessource::TGenreControleMembre::Date ? dynamic_cast<TBVbsSkinDateEdit*>(w)
                                                                                : nullptr) {
      const IContenuListeRessource::TDateMembre d = Contenu->DateMembre(o.Valeur);
      // The limits go in before the date, so that the new value is set against the new range and
      // not the old one.
      e->SetMinDate(d.Min);
      e->SetMaxDate(d.Max);
      e->SetDateSansEvenement(d.Valeur);
    } else if (auto* l = o.Genre == IContenuListeRessource::TGenreControleMembre::Liste
                             ? dynamic_cast<TBVbsSkinComboBox*>(w)
                             : nullptr) {
      const IContenuListeRessource::TListeMembre m = Contenu->ListeMembre(o.Valeur);
      // The entries are emptied first, otherwise a refresh would append them a second time. The
      // index is set last, when the entries it refers to exist.
      l->Vider();
      for (const std::string& e : m.Elements) l->addItem(QString::fromStdString(e));
      l->setCurrentIndex(m.Index);
    }
  }
}

// Options and group boxes share this list and the first match wins, so their names must be
// distinct across the whole dialog.
QWidget* TFicheImpRessourceListe::ControleMembre(std::string_view nom) const {
  for (QWidget* w : ControlesMembre)
    if (w->objectName().toStdString() == nom) return w;
  return nullptr;
}

// Brings the check boxes back in line with the contents' values, which OptionChangee may have
// altered. A box that already agrees is not touched.
void TFicheImpRessourceListe::ActualiserCoches() {
  for (const auto& o : Contenu->OptionsMembre()) {
    if (o.Genre != IContenuListeRessource::TGenreControleMembre::Case) continue;
    const bool* v = Contenu->ValeurOption(o.Valeur);
    if (auto* c = dynamic_cast<TBVSkinCheckBox*>(ControleMembre(o.Nom)); c != nullptr && v != nullptr && c->Checked() != *v)
      c->SetCoche(*v);
  }
}

// Applies the dependencies between options: which controls are enabled and which group boxes are
// shown. It is run after the controls are built and after a change of a check box or radio button.
void TFicheImpRessourceListe::ActualiserActivations() {
  for (const auto& o : Contenu->OptionsMembre()) {
    if (o.ActivePar < 0) continue;
    const bool* v = Contenu->ValeurOption(o.ActivePar);
    const bool actif = v == nullptr || *v;
    // A radio pair has two names and both buttons follow the same option; the second name may be
    // null for other controls.
    for (const char* nom : {o.Nom, o.NomSecond})
      if (QWidget* w = nom != nullptr ? ControleMembre(nom) : nullptr) w->setEnabled(actif);
  }
  bool autresOptions = false, avecAutresOptions = false;
  for (const auto& g : Contenu->GroupesMembre()) {
    // A negative number, or one without a value, leaves the group shown.
    const bool* v = g.MontrePar >= 0 ? Contenu->ValeurOption(g.MontrePar) : nullptr;
    const bool montre = v == nullptr || *v;
    if (QWidget* w = ControleMembre(g.Nom)) w->setVisible(montre);
    avecAutresOptions = avecAutresOptions || g.AutresOptions;
    autresOptions = autresOptions || (g.AutresOptions && montre);
  }
  TImpressionDialogueListeZOK* z = SortieZOK();
  // The panel is refreshed when the second options page really has to appear or disappear. Lists
  // without groups on that page leave its setting alone.
  if (!avecAutresOptions || z == nullptr || z->Forme().Options2_Affichage == autresOptions) return;
  z->Forme().Options2_Affichage = autresOptions;
  z->Forme().ActualiserControles();
}

void TFicheImpRessourceListe::ActualiserCaseColonnes() {
  const IContenuListeRessource::TCaseColonnes* d = Contenu->CaseColonnes();
  // The column list and the check box are created at different moments of SortiePreparee, and the
  // contents may offer no such box, so the three are tested.
  if (CaseColonnes == nullptr || d == nullptr || Liste == nullptr) return;
  CaseColonnes->setEnabled(d->Active(*Liste));
}

void TFicheImpRessourceListe::CheckBoxPeriodeDansLeTitreClick() {
  if (CheckBoxPeriodeDansLeTitre != nullptr) PeriodeDansLeTitre = CheckBoxPeriodeDansLeTitre->Checked();
  if (DansImprimable) *DansImprimable->PeriodeDansLeTitre = PeriodeDansLeTitre;
}

// Gathers the panel's and the contents' settings into a request, then prints through the report.
// It returns false without an output or a printable, and otherwise the result of the printing.
bool TFicheImpRessourceListe::Imprimer(std::int32_t bouton) {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr || ImprimableCourant == nullptr) return false;
  TDemandeListeRessource demande;
  demande.Apercu = bouton == 1;
  // The check box counts only for a list that declares the option, so a value left in the bag has
  // no effect on the others.
  demande.PeriodeDansLeTitre = Declaration.PeriodeDansLeTitre && PeriodeDansLeTitre;
  demande.Periode = Contenu->Periode;
  demande.Paginer = Contenu->Paginer();
  demande.ComplementTitre = Contenu->ComplementTitre();
  // Called after the common fields are filled, so the contents receives the request with the
  // dialog's settings already in it.
  Contenu->PreparerDemande(demande);
  const std::int32_t choix = z->Forme().Modele().ChoixDonnees();
  if (CaseColonnes != nullptr) {
    ActualiserCaseColonnes();
    Contenu->AppliquerCaseColonnes(*ImprimableCourant, OptionCaseColonnes);
  }
  // The member hears of the run's end on every exit.
  struct TFin {
    // The return value is computed before the destructor runs, so the contents is told after the
    // printing has finished, also when it throws. The early return above happens before this point
    // and gives no such notice.
    IContenuListeRessource& C;
    ~TFin() { C.ApresImpression(); }
  } fin{*Contenu};
  // The rows are fetched by a callback during the run. The data choice was read beforehand and is
  // captured by value, so the callback works with the choice made at the click.
  return ImprimerListeRessources(z->RapportListe(), *ImprimableCourant, demande,
                                 [this, choix] { return Contenu->LignesListe(choix); });
}

void TFicheImpRessourceListe::RetirerChoixTout() {
  if (TImpressionDialogueListeZOK* z = SortieZOK(); z != nullptr && !Contenu->PanneauMembre().AvecChoixTout)
    z->Forme().SetToutActive(false);
}

namespace {
// Takes a snapshot of the report's present options in a new bag owned by the caller. The mode
// switches below store and reload such snapshots.
TPossede<TProprietes> friMiseEnPage(TRapportOldListeZOK& rapport) {
  TPossede<TProprietes> n = CreerPossede<TProprietes>();
  (void)rapport.EcrireOptions(*n);
  return n;
}
}  // namespace

// Loads the saved page settings of each print mode into memory and applies those of the current
// mode. The report itself does the conversion, so it is reset to the common settings afterwards.
void TFicheImpRessourceListe::PrendreMisesEnPage() {
  const std::span<const char* const> branches = Contenu->BranchesMiseEnPage();
  TImpressionDialogueListeZOK* z = SortieZOK();
  TProprietes* sac = SacOptions();
  if (branches.empty() || z == nullptr || sac == nullptr) return;
  TRapportOldListeZOK& rapport = z->RapportListe();
  // Each mode's saved settings read over the dialog's and written back, so that only the
  // report's own options are kept of its bag.
  const TPossede<TProprietes> communes = friMiseEnPage(rapport);
  for (const char* b : branches) {
    // A mode without saved settings gets no entry, which later means that it starts from the
    // settings shown at that moment.
    if (!sac->Existe(b)) continue;
    // Returning to the common settings before reading a mode keeps the values of the previous one
    // from filling the gaps of the next.
    rapport.LireOptions(*communes);
    rapport.LireOptions(SacImbrique(*sac, b));
    MisesEnPage[b] = friMiseEnPage(rapport);
  }
  rapport.LireOptions(*communes);
  // The index is limited to the last branch: with 3 branches, an index of 5 gives 2. The
  // subtraction relies on the list not being empty, as checked above.
  BrancheMiseEnPage = branches[std::min(Contenu->BrancheMiseEnPageCourante(), branches.size() - 1)];
  if (const auto it = MisesEnPage.find(BrancheMiseEnPage); it != MisesEnPage.end()) rapport.LireOptions(*it->second);
  z->Forme().ActualiserControles();
}

// Exchanges the page settings when an option has changed the print mode. Until PrendreMisesEnPage
// has named a current mode, or if the mode is unchanged, it does nothing.
void TFicheImpRessourceListe::SuivreMiseEnPage() {
  const std::span<const char* const> branches = Contenu->BranchesMiseEnPage();
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (branches.empty() || z == nullptr || BrancheMiseEnPage.empty()) return;
  const std::string nouvelle = branches[std::min(Contenu->BrancheMiseEnPageCourante(), branches.size() - 1)];
  if (nouvelle == BrancheMiseEnPage) return;
  TRapportOldListeZOK& rapport = z->RapportListe();
  // The settings of the mode being left are stored before the name changes, otherwise they would
  // be filed under the new mode.
  MisesEnPage[BrancheMiseEnPage] = friMiseEnPage(rapport);
  BrancheMiseEnPage = nouvelle;
  // A mode without settings of its own yet starts from the settings shown.
  if (const auto it = MisesEnPage.find(BrancheMiseEnPage); it != MisesEnPage.end()) rapport.LireOptions(*it->second);
  // Reading a mode's settings may restore the choice of everything, so the restriction is applied
  // again before the panel is refreshed.
  RetirerChoixTout();
  z->Forme().ActualiserControles();
}

void TFicheImpRessourceListe::EcrireMisesEnPage(TProprietes& sac) {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr || BrancheMiseEnPage.empty()) return;
  TRapportOldListeZOK& rapport = z->RapportListe();
  // The current mode's settings may have changed since they were last stored, so they are taken
  // from the report before the loop starts loading others into it.
  MisesEnPage[BrancheMiseEnPage] = friMiseEnPage(rapport);
  for (const auto& [branche, options] : MisesEnPage) {
    // Each snapshot passes through the report to be written into the nested bag of its mode. The
    // report therefore ends up holding the settings of the last mode written.
    rapport.LireOptions(*options);
    (void)rapport.EcrireOptions(SacImbrique(sac, branche));
  }
}

// Options kept with the printable's went into the bag with the report's.
void TFicheImpRessourceListe::OptionsEcrites(TProprietes& sac) {
  if (Declaration.PeriodeDansLeTitre && !DansImprimable) EcrirePeriodeDansLeTitre(sac, PeriodeDansLeTitre);
  Contenu->EcrireOptions(sac);
  // This comes after the report's own options are in the bag, because it loads other settings into
  // the report.
  EcrireMisesEnPage(sac);
  Contenu->Fermer();
  if (const IContenuListeRessource::TCaseColonnes* d = DansImprimable ? nullptr : Contenu->CaseColonnes()) {
    // The exchange is given a copy, so the dialog's own value stays as it is whatever happens to
    // the argument.
    bool coche = OptionCaseColonnes;
    sac.EchangerBooleen(d->CleOption, coche, seEcrire);
  }
}

}  // namespace brevanor
