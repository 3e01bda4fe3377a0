/*
 * Builds and runs the modal option editor. Montrer creates the window, gives it the main skin when
 * the kit has one, lets Preparer fill it from the model and then runs it. FormCreate, registered
 * under the class name, makes the panel and the two buttons that Preparer relies on. A click on a
 * box goes straight to the model, so the button used decides only the result returned.
 */
#include "ui/parameters/FicheEditeurOptions.h"

#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int feoMarge = 8, feoLargeurBouton = 75, feoHauteurBouton = 26;

}  // namespace

TFicheEditeurOptions::TFicheEditeurOptions(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheEditeurOptions* TFicheEditeurOptions::Creer() {
  // FormCreate is reached through this registration and not from the constructor; Preparer uses
  // the Client and the buttons it makes without testing them.
  EnregistrerConstructeurFenetreArrondie("TFicheEditeurOptions", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheEditeurOptions*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheEditeurOptions>();
}

void TFicheEditeurOptions::FormCreate() {
  setObjectName("FicheEditeurOptions");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  auto* client = new TZoKPanel(this);
  client->setObjectName("PanelFond");
  client->SetBevelOuter(bvNone);
  Client = client;
  const auto bouton = [client](const char* nom, const char* cle) {
    auto* b = new TBVbsSkinButton(client);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(QString::fromStdString(TraduireOuCle(cle)));
    b->resize(feoLargeurBouton, feoHauteurBouton);
    return b;
  };
  BtnValider = bouton("BtnValider", "FicSaisieNumeriqueValider");
  BtnAnnuler = bouton("BtnAnnuler", "FicSaisieNumeriqueAnnuler");
  BtnValider->ModalResult = mrOk;
  BtnValider->SetDefault(true);
  BtnAnnuler->Cancel = true;
  BtnValider->OnClick = [this](QWidget*) {
    ModalResult = mrOk;
    hide();
  };
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = mrCancel;
    hide();
  };
}

void TFicheEditeurOptions::Preparer(TModeleEditeurOptions& modele, const QString& titre) {
  Modele = &modele;
  SetCaption(titre);
  // Boxes left by an earlier call are deleted first, so the window can be prepared again without
  // doubles.
  for (TBVSkinCheckBox* c : Cases) delete c;
  Cases.clear();
  const std::vector<TCaseOption> cases = modele.Cases();
  // Rounds up: 7 options in 3 columns give 3 rows. With no option this is 0, and the loop that
  // divides by it does not run.
  const int lignes = static_cast<int>((cases.size() + Colonnes - 1) / Colonnes);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    auto* c = new TBVSkinCheckBox(Client);
    c->setObjectName(QString::fromStdString(cases[i].Libelle));
    c->SetCaption(QString::fromStdString(cases[i].Libelle));
    // The boxes run down a column before starting the next: with 3 rows, index 4 falls in column
    // 1, row 1, at x 238 and y 28.
    c->setGeometry(feoMarge + static_cast<int>(i) / lignes * LargeurColonne,
                   feoMarge + static_cast<int>(i) % lignes * HauteurLigne, LargeurColonne - feoMarge, 17);
    c->SetChecked(modele.Cochee(cases[i]));
    // The option is copied into the handler because the local list ends with this call. Modele is
    // only a pointer, so the model must live as long as the boxes can be clicked.
    c->OnClick = [this, c, option = cases[i]](QWidget*) {
      ProtegerGestionnaire([&] { Modele->Cocher(option, c->Checked()); });
    };
    c->show();
    Cases.push_back(c);
  }
  const int largeur = 2 * feoMarge + Colonnes * LargeurColonne;
  // The three margins are above the boxes, above the buttons and below them: 3 rows give 24 + 60 +
  // 26 = 110.
  const int hauteur = 3 * feoMarge + lignes * HauteurLigne + feoHauteurBouton;
  SetClientWidth(largeur);
  SetClientHeight(hauteur);
  Client->setGeometry(contentsRect().left(), contentsRect().top(), largeur, hauteur);
  BtnAnnuler->move(largeur - feoMarge - feoLargeurBouton, hauteur - feoMarge - feoHauteurBouton);
  BtnValider->move(largeur - 2 * (feoMarge + feoLargeurBouton), hauteur - feoMarge - feoHauteurBouton);
}

bool TEditeurOptionsFenetre::Montrer(const std::string& titre) {
  const std::unique_ptr<TFicheEditeurOptions> f(TFicheEditeurOptions::Creer());
  if (IApplicationKit* kit = ContexteKit() ? EtatAffichages().Application : nullptr)
    if (TBVbsSkinData* skin = kit->SkinPrincipale()) f->SetBVSkinData(skin);
  f->Preparer(*this, QString::fromStdString(titre));
  return f->Executer() == mrOk;
}

}  // namespace brevanor
