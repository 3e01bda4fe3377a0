#include "ui/coursedialogs/ChoixCoursComplexe.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/resources/courses/QuestionsActions.h"

namespace brevanor {

namespace {

QString ccTraduit(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

TBVbsSkinData* ccSkin() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

// The skin's colour set (the first predefined one without a skin).
TJeuxCouleurs ccJeuCouleurs() {
  TBVbsSkinData* skin = ccSkin();
  return skin != nullptr && !skin->SkinJeuxCouleurs().EstVide() ? skin->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
}

std::unique_ptr<TBVSelecAvecHandlers> ccCreerSelec(QWidget* owner, const QString& titre, const TRect& ancre) {
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  return std::unique_ptr<TBVSelecAvecHandlers>(CreerSelec<TBVSelecAvecHandlers>(owner, titre, ccSkin(), ancre));
}

}  // namespace

TBVSelecPartition::TBVSelecPartition(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                     std::vector<std::uint32_t>& choisies, std::vector<std::uint32_t> automatiques)
    : Modele(base, classes, choisies, std::move(automatiques)), Classes(classes) {
  const TJeuxCouleurs jeu = ccJeuCouleurs();
  CouleurEnTete = VersQColor(jeu.Moyen1);
  CouleurPartie = VersQColor(jeu.Legere);
}

bool TBVSelecPartition::Valider(TBVSelec*, const std::vector<int>& selection) {
  std::vector<std::pair<int, int>> changements;
  for (int entree : selection) {
    const bool coche = TBVSelec::DecoderEntree(entree);
    changements.emplace_back(entree, coche ? 1 : 0);
  }
  (void)Modele.AppliquerChoix(changements);
  return true;
}

bool TBVSelecPartition::Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) {
  std::vector<std::pair<int, int>> etats;
  for (int entree : selection) {
    const bool coche = TBVSelec::DecoderEntree(entree);
    etats.emplace_back(entree, coche ? 1 : 0);
  }
  nombre = static_cast<int>(Modele.Remplir(etats));
  selection.clear();
  for (const auto& [ligne, etat] : etats)
    if ((etat == 1) != Modele.EstChoisi(ligne)) selection.push_back(TBVSelec::CoderEntree(etat, ligne));
  std::sort(selection.begin(), selection.end());
  return false;
}

int TBVSelecPartition::EtatParDefaut(TBVSelec*, int item) { return Modele.EstChoisi(item) ? 1 : 0; }

bool TBVSelecPartition::Creer(TBVSelec* s) {
  if (!AfficherPartiesDeClasses) return true;
  const bool auDessus = s != nullptr && s->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (auDessus) {
    s->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    s->show();
  }
  AfficherPartiesDeClasses(Classes);
  if (auDessus) {
    s->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    s->show();
  }
  return true;
}

bool TBVSelecPartition::EstSelectionnable(TBVSelec*, int item, int) { return Modele.EstSelectionnable(item); }

QString TBVSelecPartition::Texte(int, int item, QFont& police) const {
  if (item >= 0 && static_cast<std::size_t>(item) < Modele.Lignes().size() &&
      Modele.Lignes()[static_cast<std::size_t>(item)].Genre == TSelecPartition::LigneClasse)
    police.setBold(true);
  return QString::fromStdString(Modele.Texte(item));
}

bool TBVSelecPartition::Dessiner(int colonne, int item, const TRect& r, QPainter& p) const {
  if (item < 0 || static_cast<std::size_t>(item) >= Modele.Lignes().size()) return false;
  const std::uint8_t genre = Modele.Lignes()[static_cast<std::size_t>(item)].Genre;
  if (genre == TSelecPartition::LignePartition) return false;
  const bool enTete = genre == TSelecPartition::LigneClasse;
  const QRect zone(r.Left, r.Top, r.Right - r.Left + (enTete ? 1 : 0), r.Bottom - r.Top);
  p.fillRect(zone, enTete ? CouleurEnTete : CouleurPartie);
  if (colonne < 0) return true;  // no tick on headings and parts
  QFont police = p.font();
  const QString texte = Texte(colonne, item, police);
  p.setFont(police);
  DessinerTexteCelluleSansFond(p, r, 2, 2, texte, DT_SINGLELINE | DT_NOPREFIX);
  return true;
}

bool TActionsPartitionsFenetre::Confirmer(std::string_view cleTexte, std::string_view cleTitre) {
  TQuestionAction q;
  q.Texte = TraduireOuCle(cleTexte);
  q.Titre = TraduireOuCle(cleTitre);
  q.Demander = q.Toujours = true;
  return PoserQuestionAction(q, true);
}

void TActionsPartitionsFenetre::SuspendreCoursDansGrilles(std::uint32_t cours, bool reprendre) {
  if (SurSuspension) SurSuspension(cours, reprendre);
}

void TActionsPartitionsFenetre::NotifierModification() {
  if (SurModification) SurModification();
}

bool ChoisirPartitionsCoursComplexe(QWidget* owner, const TRect& ancre, TNetBase* base, TypeFicheCours& fiche,
                                    std::uint32_t pere, TPartitionsCoursComplexe& partitions,
                                    TAfficherPartiesDeClasses afficherParties) {
  if (!partitions.ChoixPossible()) return false;
  TBVSelecPartition notifiable(base, partitions.Classes, partitions.Choisies, partitions.Automatiques());
  notifiable.AfficherPartiesDeClasses = std::move(afficherParties);
  std::unique_ptr<TBVSelecAvecHandlers> s =
      ccCreerSelec(owner, ccTraduit("FicVisuCoursComplexeSelectionPartition"), ancre);
  s->SetColonnes({200});
  s->SurTexte = [&notifiable](TBVSelec*, int colonne, int item, int&, QFont& police) {
    return notifiable.Texte(colonne, item, police);
  };
  s->SurDessin = [&notifiable](TBVSelec*, int colonne, int item, const TRect& r, QPainter& p, bool) {
    return notifiable.Dessiner(colonne, item, r, p);
  };
  const int resultat = s->Executer(&notifiable, OSModal | OSCoches | OSBoutonNouveau | OSResterOuvert);
  if (resultat != 1) return false;
  RemplirPartiesPere(base, fiche, pere, partitions);
  return true;
}

std::uint32_t ChoisirRessourceDepuisFiche(QWidget* owner, const TRect& ancre, const TSelecRessourcesDepuisFiche& choix,
                                          std::uint8_t affichageNomParties) {
  if (choix.Offertes.empty()) return 0;
  const std::string_view cle = choix.CleTitre();
  // The single choice frees its window itself.
  TBVSelecAvecHandlers* s = ccCreerSelec(owner, cle.empty() ? QString() : ccTraduit(cle), ancre).release();
  s->SetColonnes(choix.Colonnes());
  s->SurTexte = [&choix, affichageNomParties](TBVSelec*, int colonne, int item, int&, QFont&) {
    const std::string texte = choix.Texte(colonne, item, affichageNomParties);
    return choix.TexteEstCle(colonne, item) ? ccTraduit(texte) : QString::fromStdString(texte);
  };
  const int item = s->ExecuterSimple(static_cast<int>(choix.Offertes.size()), std::max(choix.ItemInitial(), 0), -1,
                                     OSModal);
  return choix.Resultat(item);
}

bool ChoisirAlternanceDansListe(QWidget* owner, const TRect& ancre, const TItemsAlternance& items,
                                std::uint32_t& alternance) {
  if (items.Items.empty()) return false;
  // The single choice frees its window itself.
  TBVSelecAvecHandlers* s = ccCreerSelec(owner, ccTraduit("FicCoursComplexeAltCourt"), ancre).release();
  s->SetColonnes({120});
  s->SurTexte = [&items](TBVSelec*, int, int item, int&, QFont&) {
    return item >= 0 && static_cast<std::size_t>(item) < items.Items.size()
               ? QString::fromStdString(items.Items[static_cast<std::size_t>(item)])
               : QString();
  };
  const int item = s->ExecuterSimple(static_cast<int>(items.Items.size()), std::max(items.Choix, 0), -1, OSModal);
  if (item < 0 || static_cast<std::size_t>(item) >= items.Numeros.size()) return false;
  alternance = items.Numeros[static_cast<std::size_t>(item)];
  return true;
}

}  // namespace brevanor
