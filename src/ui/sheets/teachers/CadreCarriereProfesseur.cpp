#include "ui/sheets/teachers/CadreCarriereProfesseur.h"

#include "kernel/Traduire.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "platform/Horloge.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/sheets/teachers/SelecteurDate.h"
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"

namespace brevanor {

namespace {

constexpr int cvsMarge = 8, cvsLibelle = 150, cvsChamp = 230, cvsLigne = 24, cvsHauteur = 19, cvsBouton = 20,
              cvsDate = 90;

QString cvsCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

TCadreEditInfosVSProfesseur::TCadreEditInfosVSProfesseur(QWidget* parent)
    : TBVSkinFrame(parent), Modele(std::make_unique<TModeleCarriereProfesseur>(nullptr, false)) {
  FormCreate();
}

TCadreEditInfosVSProfesseur::~TCadreEditInfosVSProfesseur() = default;

void TCadreEditInfosVSProfesseur::FormCreate() {
  setObjectName("TCadreEditInfosVSProfesseur");
  resize(Largeur, Hauteur);
  const int x = cvsMarge + cvsLibelle;
  const auto haut = [](int ligne) { return cvsMarge + ligne * cvsLigne; };
  const auto libelle = [&](const char* nom, const char* cle, int ligne) {
    auto* l = new TBVLabel(this);
    l->setObjectName(nom);
    l->setText(cvsCle(cle));
    l->setGeometry(cvsMarge, haut(ligne) + 2, cvsLibelle - 4, cvsHauteur - 2);
    return l;
  };
  const auto combo = [&](const char* nom, int ligne, int largeur) {
    auto* c = new TBVbsSkinComboBox(this);
    c->setObjectName(nom);
    c->setGeometry(x, haut(ligne), largeur, cvsHauteur);
    return c;
  };
  const auto bouton = [&](const char* nom, int ligne) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->setGeometry(x + cvsChamp - cvsBouton, haut(ligne), cvsBouton, cvsHauteur);
    b->SetGlyph(ImageParNom("Btn3Points"));
    return b;
  };
  const auto champ = [&](const char* nom, int ligne, int largeur) {
    auto* c = new TChampCadre(this);
    c->setObjectName(nom);
    c->setGeometry(x, haut(ligne), largeur, cvsHauteur);
    return c;
  };
  LabelGrade = libelle("LabelGrade", "FicAffInfosProfesseurIdentGrade", 0);
  LabelDateGrade = libelle("LabelDateGrade", "FicAffInfosProfesseurIdentDateGrade", 1);
  LabelEch = libelle("LabelEch", "FicAffInfosProfesseurIdentEchelon", 2);
  LabelDateEchelon = libelle("LabelDateEchelon", "FicAffInfosProfesseurDateEntreeEchelon", 3);
  LabelDiscipline = libelle("LabelDiscipline", "FicAffInfosProfesseurIdentDiscipline", 4);
  LabelDateAffectation = libelle("LabelDateAffectation", "FicAffInfosProfesseurIdentDateAff", 5);
  LabelModAffectation = libelle("LabelModAffectation", "FicAffInfosProfesseurIdentModAff", 6);
  LabelDateInsp = libelle("LabelDateInsp", "FicAffInfosProfesseurIdentDateInsp", 7);
  LabelModService = libelle("LabelModService", "FicAffInfosProfesseurIdentModService", 8);
  LabelDiplome = libelle("LabelDiplome", "FicAffInfosProfesseurIdentDiplome", 9);
  LabelNoteInspection = libelle("LabelNoteInspection", "FicAffInfosProfesseurNoteInspection", 10);
  LabelNomInspecteur = libelle("LabelNomInspecteur", "FicAffInfosProfesseurNomInspecteur", 11);

  const int avecBouton = cvsChamp - cvsBouton - 4;
  CBGrades = combo("CBGrades", 0, avecBouton);
  BtnGrade = bouton("BtnGrade", 0);
  BtnGrade->setToolTip(cvsCle("FicAffInfosProfesseurIdentHintBtnGrade"));
  PanelDateGrade = champ("PanelDateGrade", 1, cvsDate);
  CBEchelons = combo("CBEchelons", 2, 60);
  PanelDateEchelon = champ("PanelDateEchelon", 3, cvsDate);
  CBDiscipline = combo("CBDiscipline", 4, avecBouton);
  BtnDiscipline = bouton("BtnDiscipline", 4);
  PanelDateAffectation = champ("PanelDateAffectation", 5, cvsDate);
  CBModaliteAffectation = combo("CBModaliteAffectation", 6, avecBouton);
  BtnModaliteAffectation = bouton("BtnModaliteAffectation", 6);
  PanelDateInspection = champ("PanelDateInspection", 7, cvsDate);
  CBModaliteService = combo("CBModaliteService", 8, avecBouton);
  BtnModaliteService = bouton("BtnModaliteService", 8);
  PanelDiplome = champ("PanelDiplome", 9, cvsChamp);
  ZoKPanelNoteInspection = champ("ZoKPanelNoteInspection", 10, 60);
  EditNomInspecteur = champ("EditNomInspecteur", 11, cvsChamp);

  // The tab order is the table's: the move to the next field follows it.
  QWidget* ordre[] = {CBGrades,          PanelDateGrade,      CBEchelons,        PanelDateEchelon,
                      CBDiscipline,      PanelDateAffectation, CBModaliteAffectation, PanelDateInspection,
                      CBModaliteService, PanelDiplome,         ZoKPanelNoteInspection, EditNomInspecteur};
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) QWidget::setTabOrder(ordre[i], ordre[i + 1]);

  for (const ListeCarriere l : {ListeCarriere::Grade, ListeCarriere::Echelon, ListeCarriere::Discipline,
                                ListeCarriere::ModaliteAffectation, ListeCarriere::ModaliteService}) {
    TBVbsSkinComboBox* c = Combo(l);
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [this, l, c](int) {
      if (EnAffichage) return;
      Modele->Choisir(l, c->currentIndex());
      Afficher();
    });
  }
  BtnGrade->OnClick = [this](QWidget*) { BtnReferenceClick(ListeCarriere::Grade); };
  BtnModaliteAffectation->OnClick = [this](QWidget*) { BtnReferenceClick(ListeCarriere::ModaliteAffectation); };
  BtnModaliteService->OnClick = [this](QWidget*) { BtnReferenceClick(ListeCarriere::ModaliteService); };
  BtnDiscipline->OnClick = [this](QWidget*) { BtnDisciplineClick(); };
  for (const DateCarriere d : {DateCarriere::Grade, DateCarriere::Echelon, DateCarriere::Affectation,
                               DateCarriere::Inspection})
    PanelDate(d)->SurRelache = [this, d] { EditerDate(d); };
  ZoKPanelNoteInspection->SurRelache = [this] { EditerNote(); };
  PanelDiplome->SurRelache = [this] { EditerTexte(TexteCarriere::Diplome); };
  EditNomInspecteur->SurRelache = [this] { EditerTexte(TexteCarriere::NomInspecteur); };
}

TBVbsSkinComboBox* TCadreEditInfosVSProfesseur::Combo(ListeCarriere liste) const {
  TBVbsSkinComboBox* const combos[] = {CBGrades, CBEchelons, CBDiscipline, CBModaliteAffectation, CBModaliteService};
  return combos[static_cast<std::size_t>(liste)];
}

TChampCadre* TCadreEditInfosVSProfesseur::PanelDate(DateCarriere date) const {
  TChampCadre* const panneaux[] = {PanelDateGrade, PanelDateEchelon, PanelDateAffectation, PanelDateInspection};
  return panneaux[static_cast<std::size_t>(date)];
}

void TCadreEditInfosVSProfesseur::ChargerProfesseur(TNetBase* base, std::uint32_t professeur) {
  Base = base;
  const bool consultation = ConsultationCadres();
  Modele = std::make_unique<TModeleCarriereProfesseur>(base, consultation);
  Modele->Charger(professeur);
  QWidget* edition[] = {CBGrades,          BtnGrade,          PanelDateGrade,        CBEchelons,
                        PanelDateEchelon,  CBDiscipline,      BtnDiscipline,         PanelDateAffectation,
                        CBModaliteAffectation, BtnModaliteAffectation, PanelDateInspection, CBModaliteService,
                        BtnModaliteService, PanelDiplome,     ZoKPanelNoteInspection, EditNomInspecteur};
  for (QWidget* w : edition) w->setEnabled(!consultation);
  RemplirCombos();
  Afficher();
}

void TCadreEditInfosVSProfesseur::RemplirCombos() {
  const bool garde = std::exchange(EnAffichage, true);
  for (const ListeCarriere l : {ListeCarriere::Grade, ListeCarriere::Echelon, ListeCarriere::Discipline,
                                ListeCarriere::ModaliteAffectation, ListeCarriere::ModaliteService}) {
    TBVbsSkinComboBox* c = Combo(l);
    c->clear();
    for (const auto& [texte, numero] : Modele->Items(l))
      c->addItem(QString::fromStdString(texte), QVariant::fromValue(numero));
  }
  EnAffichage = garde;
}

void TCadreEditInfosVSProfesseur::Afficher() {
  const bool garde = std::exchange(EnAffichage, true);
  PanelDiplome->SetTexte(Modele->Texte(TexteCarriere::Diplome));
  for (const ListeCarriere l : {ListeCarriere::Grade, ListeCarriere::Echelon, ListeCarriere::Discipline,
                                ListeCarriere::ModaliteAffectation, ListeCarriere::ModaliteService})
    Combo(l)->setCurrentIndex(Modele->Item(l));
  for (const DateCarriere d : {DateCarriere::Grade, DateCarriere::Echelon, DateCarriere::Affectation,
                               DateCarriere::Inspection})
    PanelDate(d)->SetTexte(Modele->TexteDate(d));
  ZoKPanelNoteInspection->SetTexte(Modele->TexteNote());
  EditNomInspecteur->SetTexte(Modele->Texte(TexteCarriere::NomInspecteur));
  EnAffichage = garde;
}

void TCadreEditInfosVSProfesseur::BtnReferenceClick(ListeCarriere liste) {
  if (TerminerSaisieEnCours(false)) return;
  IEditeurListeReference* editeur = ServicesFichesProfesseurs().EditeurListes();
  const char* cle = TModeleCarriereProfesseur::CleEditeur(liste);
  {
    const TPositionGardee garde(Modele->Table(liste));
    std::uint32_t numero = 0;
    if (editeur != nullptr && cle != nullptr && editeur->Editer(cle, numero) && numero != 0)
      Modele->ChoisirArticle(liste, numero);
  }
  // An article made in the editor gets its item at once.
  Modele->RemplirListes();
  RemplirCombos();
  Afficher();
}

void TCadreEditInfosVSProfesseur::BtnDisciplineClick() {
  if (TerminerSaisieEnCours(false)) return;
  TContexteModificationsListes k;
  k.Base = Base;
  TChoixListe choix = ChoixListeDisciplines(k);
  choix.Annuler = TraduireOuCle("FicRessoBoutonFermer");
  const QPoint coin = BtnDiscipline->mapToGlobal(QPoint(0, 0));
  const TRect ancre{coin.x(), coin.y(), coin.x() + 100, coin.y() + 200};
  std::int32_t rang = -1;
  {
    const TPositionGardee garde(TDiscipline::Table(Base));
    rang = RangDeLigneChoisie(ExecuterChoixListe(choix, ancre, SkinCadres()));
  }
  if (rang >= 0) {
    const std::uint32_t d = rang == 0 ? TDiscipline::NumeroVide(Base) : DisciplineDeRang(Base, rang);
    if (d != 0) Modele->ChoisirArticle(ListeCarriere::Discipline, d);
  }
  Afficher();
}

void TCadreEditInfosVSProfesseur::EditerDate(DateCarriere date) {
  (void)TerminerSaisieEnCours(false);
  const double maintenant = platform::MaintenantDateHeure();
  double choisie = Modele->DateProposee(date, maintenant);
  if (SaisirDateSurPicker(choisie, TraduireOuCle(TModeleCarriereProfesseur::CleTitre(date)),
                          TModeleCarriereProfesseur::PositionSelecteur) != 1)
    return;
  Modele->SaisirDate(date, choisie, maintenant);
  Afficher();
}

void TCadreEditInfosVSProfesseur::EditerNote() {
  (void)TerminerSaisieEnCours(false);
  QString texte = QString::fromStdString(Modele->TexteEditionNote());
  TypeToucheDeValidation finale = tvAucune;
  if (!EditerNombreDansRectangle(ZoKPanelNoteInspection, 0, ZoKPanelNoteInspection->ZoneEdition(0), "##.##", false,
                                 false, false, ToucheRetour, finale, texte, false))
    return;
  if (Modele->SaisirNote(texte.toStdString())) Afficher();
  if (finale == tvRetour) PasserAuChampSuivantCadre(ZoKPanelNoteInspection);
}

void TCadreEditInfosVSProfesseur::EditerTexte(TexteCarriere champ) {
  TChampCadre* panneau = champ == TexteCarriere::Diplome ? PanelDiplome : EditNomInspecteur;
  // The inspector's name only closes an open editor; the diploma then opens its own.
  if (TerminerSaisieEnCours(false) && champ == TexteCarriere::NomInspecteur) return;
  std::string texte = Modele->Texte(champ);
  bool suite = false;
  if (!EditerChampCadre(panneau, static_cast<int>(TModeleCarriereProfesseur::LargeurTexte), texte, suite)) return;
  Modele->SaisirTexte(champ, texte);
  Afficher();
  if (suite) PasserAuChampSuivantCadre(panneau);
}

bool EditerInfosVSProfesseur(TNetBase* base, std::uint32_t professeur, TCopiesIdentiteProfesseur& sortie) {
  TModeleCarriereProfesseur titre(base, true);
  titre.Copies.NumeroProfesseur = professeur;
  return ExecuterCadreEnDialogue<TCadreEditInfosVSProfesseur>(
      base, QString::fromStdString(titre.Titre()),
      [&](TCadreEditInfosVSProfesseur& cadre, TTransactionCadre&) { cadre.ChargerProfesseur(base, professeur); },
      [&](TCadreEditInfosVSProfesseur& cadre) {
        sortie = cadre.LireDonnees();
        return EnvoisCarriereProfesseur(base, sortie);
      },
      TexteProfesseurExistant());
}

}  // namespace brevanor
