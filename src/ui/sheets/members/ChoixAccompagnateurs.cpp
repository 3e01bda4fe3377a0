#include "ui/sheets/members/ChoixAccompagnateurs.h"

#include <memory>

#include "core/objects/Traduction.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_AccTitre{"ChoixAccompagnateurs_RS_Titre", "Choisir un accompagnateur"};
constexpr TChaineDeRessource RS_AccEquipe{"ChoixAccompagnateurs_RS_EquipePedagogique",
                                          "uniquement ceux de l'équipe pédagogique"};

TBVbsSkinData* accSkin() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

}  // namespace

TFrameSelectionAccompagnateur::TFrameSelectionAccompagnateur(TNetBase* base, IAbsencesAccompagnement& absences)
    : TBVDecoSelec(nullptr), Modele(base), Absences(absences) {
  // BVDecoSelecCreate.
  resize(LargeurClient, Hauteur);
  SkinCheckBoxEquipePedagogique = new TBVSkinCheckBox(this);
  SkinCheckBoxEquipePedagogique->setObjectName("SkinCheckBoxEquipePedagogique");
  SkinCheckBoxEquipePedagogique->move(4, 3);
  SkinCheckBoxEquipePedagogique->resize(LargeurClient - 6, Hauteur - 6);
  SkinCheckBoxEquipePedagogique->setFont(PoliceKit(QStringLiteral("Arial"), 7));
  SkinCheckBoxEquipePedagogique->SetCaption(QString::fromStdString(TexteRessource(RS_AccEquipe)));
  Modele.EquipeSeule = AccompagnateursEquipeSeule();
  SkinCheckBoxEquipePedagogique->SetCoche(Modele.EquipeSeule);
  SkinCheckBoxEquipePedagogique->OnClick = [this](QWidget*) { SkinCheckBoxClick(); };
}

TFrameSelectionAccompagnateur::~TFrameSelectionAccompagnateur() {
  AccompagnateursEquipeSeule() = SkinCheckBoxEquipePedagogique->Checked();
}

void TFrameSelectionAccompagnateur::Initialiser(std::uint32_t absence) { Modele.Initialiser(Absences, absence); }

bool TFrameSelectionAccompagnateur::Valider(TBVSelec*, const std::vector<int>&) { return true; }

bool TFrameSelectionAccompagnateur::Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) {
  nombre = Modele.Remplir(selection);
  return false;
}

void TFrameSelectionAccompagnateur::SelectionModifiee(TBVSelec*, const std::vector<int>& selection) {
  Modele.MarquesModifiees(selection);
}

bool TFrameSelectionAccompagnateur::EstSelectionnable(TBVSelec*, int item, int) {
  if (item == 0) ActualiserSelec(0);
  return true;
}

void TFrameSelectionAccompagnateur::SkinCheckBoxClick() {
  Modele.EquipeSeule = SkinCheckBoxEquipePedagogique->Checked();
  ActualiserSelec(0);
}

QString TFrameSelectionAccompagnateur::LibelleLigne(int ligne) const {
  return QString::fromStdString(Modele.LibelleLigne(ligne));
}

bool ChoisirAccompagnateurs(TNetBase* base, std::uint32_t absence, std::vector<std::uint32_t>& choisis) {
  TFrameSelectionAccompagnateur cadre(base, ServicesAbsencesAccompagnement());
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  std::unique_ptr<TBVSelecAvecHandlers> s(CreerSelec<TBVSelecAvecHandlers>(
      nullptr, QString::fromStdString(TexteRessource(RS_AccTitre)), accSkin(), TRect{}));
  s->SetColonnes({TFrameSelectionAccompagnateur::LargeurColonne});
  s->SurTexte = [&cadre](TBVSelec*, int, int item, int&, QFont&) { return cadre.LibelleLigne(item); };
  cadre.Initialiser(absence);
  const int resultat = cadre.Executer(s.get(), OSModal | OSMultiSelection | OSCoches, true);
  if (resultat != 1) return false;
  choisis = cadre.Modele.Choisis();
  return true;
}

}  // namespace brevanor
