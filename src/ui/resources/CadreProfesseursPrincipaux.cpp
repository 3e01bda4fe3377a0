#include "ui/resources/CadreProfesseursPrincipaux.h"

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {

namespace {

QString cppTexte(const std::string& t) { return QString::fromStdString(t); }

TBVbsSkinData* cppSkin() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

// The remap reason of a refill asked by the check box.
constexpr int cppRaisonRemap = 1;

}  // namespace

TReponseProfPrincipal TQuestionsProfPrincipalKit::Poser(const TMessageProfPrincipal& m) {
  TReponseProfPrincipal r;
  switch (m.Forme) {
    case TFormeMessagePP::Aucune: return ReponseSansQuestionPP();
    case TFormeMessagePP::OuiNon:
    case TFormeMessagePP::Ok: {
      const int b = AfficherMessage(true, m.Texte, m.Titre, m.Genre, m.Boutons);
      r.Oui = b == mrYes || (m.Forme == TFormeMessagePP::Ok && b == mrOk);
      return r;
    }
    case TFormeMessagePP::AvecCase: {
      bool coche = false;
      r.Oui = ConfirmationTitreAvecCheckBox(cppTexte(m.Titre), cppTexte(m.Texte), cppTexte(m.LibelleCase), true,
                                            coche) == mrYes;
      r.Coche = coche;
      return r;
    }
    case TFormeMessagePP::AvecOptions: {
      bool premiere = true;
      r.Oui = ConfirmationVraiFaux(cppTexte(m.Titre), cppTexte(m.Texte), {}, cppTexte(m.Question),
                                   cppTexte(m.Option1), cppTexte(m.Option2), true, premiere) == mrYes;
      r.PremiereOption = premiere;
      return r;
    }
  }
  return r;
}

TFrameDecoChoixPPPourClasse::TFrameDecoChoixPPPourClasse(TContexteProfPrincipal& contexte, std::uint32_t classe)
    : TBVDecoSelec(nullptr), Contexte(contexte), Modele(contexte.Base, classe) {
  resize(Largeur, HauteurCadre);
  BVSkinCheckBoxEquipe = new TBVSkinCheckBox(this);
  BVSkinCheckBoxEquipe->setObjectName("BVSkinCheckBoxEquipe");
  BVSkinCheckBoxEquipe->move(7, 3);
  BVSkinCheckBoxEquipe->resize(Largeur - 14, HauteurCadre - 6);
  BVSkinCheckBoxEquipe->OnClick = [this](QWidget*) { CheckBoxEquipeClick(); };
}

void TFrameDecoChoixPPPourClasse::Initialiser(TBVSelec*) {
  BVSkinCheckBoxEquipe->SetCaption(cppTexte(TraduireOuCle("FicheZOK_DecoChoixPPPourClasseChecBoxEquipe")));
  Modele.Initialiser();
  BVSkinCheckBoxEquipe->SetCoche(true);
}

bool TFrameDecoChoixPPPourClasse::Actualiser(TBVSelec*, std::vector<int>& selection, int raison, int& nombre) {
  nombre = Modele.Remplir(selection, raison == cppRaisonRemap);
  // The ticks are the model's: the window keeps no entry of its own.
  selection.clear();
  return false;
}

bool TFrameDecoChoixPPPourClasse::Valider(TBVSelec*, const std::vector<int>&) { return Modele.Valider(Contexte); }

int TFrameDecoChoixPPPourClasse::EtatParDefaut(TBVSelec*, int item) { return Modele.EstCoche(item) ? 1 : 0; }

void TFrameDecoChoixPPPourClasse::SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) {
  if (selection.empty() || s == nullptr) return;
  int item = selection.front();
  (void)TBVSelec::DecoderEntree(item);  // ticked or unticked, the click is on that item
  s->SetSelection({});
  Modele.Cliquer(item);
  s->ListeChoix->Invalidate();
}

void TFrameDecoChoixPPPourClasse::CheckBoxEquipeClick() {
  Modele.Equipe = BVSkinCheckBoxEquipe->Checked();
  ActualiserSelec(cppRaisonRemap);
}

QString TFrameDecoChoixPPPourClasse::TexteItem(int colonne, int item) const {
  return cppTexte(Modele.TexteItem(colonne, item, [](std::string_view cle) { return TraduireOuCle(cle); }));
}

bool ChoisirProfPrincipal(TContexteProfPrincipal& contexte, std::uint32_t classe) {
  // Nothing of a read-only base is offered for change: no window.
  if (contexte.Consultation || contexte.Base == nullptr) return false;
  if (!contexte.Traduire) contexte.Traduire = [](std::string_view cle) { return TraduireOuCle(cle); };
  TQuestionsProfPrincipalKit questions;
  if (contexte.Questions == nullptr) contexte.Questions = &questions;
  struct Retablir {
    TContexteProfPrincipal& c;
    IQuestionsProfPrincipal* q;
    ~Retablir() {
      if (c.Questions == q) c.Questions = nullptr;
    }
  } retablir{contexte, &questions};
  TFrameDecoChoixPPPourClasse cadre(contexte, classe);
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  std::unique_ptr<TBVSelecAvecHandlers> s(CreerSelec<TBVSelecAvecHandlers>(
      nullptr, cppTexte(TraduireOuCle("FicheZOK_DecoChoixPPPourClasseTitre")), cppSkin(), TRect{}));
  s->SetColonnes({TFrameDecoChoixPPPourClasse::Largeur - 40});
  // The list's data column 0 is the item text's column 1 (column 0 being the tick).
  s->SurTexte = [&cadre](TBVSelec*, int colonne, int item, int&, QFont&) { return cadre.TexteItem(colonne + 1, item); };
  const int resultat = cadre.Executer(s.get(), OSModal | OSCoches | OSResterOuvert, false);
  return resultat == 1;
}

}  // namespace brevanor
