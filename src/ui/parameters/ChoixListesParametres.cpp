#include "ui/parameters/ChoixListesParametres.h"

#include <QGuiApplication>
#include <functional>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Selec.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/parameters/models/ChoixParametres.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

TBVbsSkinData* clpSkin() {
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return nullptr;
  return EtatAffichages().Application->SkinPrincipale();
}

// The row chosen in the common selection dialog (from 1; 0 cancelled).
std::int32_t clpChoisir(const TChoixParametre& choix, const TRect& rectangle) {
  return ExecuterChoixListe(choix.Liste, rectangle, clpSkin());
}

// The common selection dialog on the choice list, with a painter of the first column's rows
// instead of its text, or a typed search on a column (-1: none): the row chosen from 1, 0 when
// cancelled.
std::int32_t clpExecuter(const TChoixParametre& choix, const TRect& rectangle,
                         const std::function<void(int item, const TRect& r, QPainter& p)>& peindre,
                         int colonneRecherche) {
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  TBVSelecAvecHandlers* s =
      CreerSelec<TBVSelecAvecHandlers>(nullptr, QString::fromStdString(choix.Liste.Legende), clpSkin(), rectangle);
  s->BoutonFermer->SetCaption(QString::fromStdString(choix.Liste.Annuler));
  std::vector<int> largeurs;
  for (const TColonneChoixListe& c : choix.Liste.Colonnes) largeurs.push_back(c.Largeur);
  s->SetColonnes(largeurs);
  const auto& colonnes = choix.Liste.Colonnes;
  // The texts are what the search reads; the painter draws them.
  s->SurTexte = [&colonnes](TBVSelec*, int colonne, int item, int&, QFont&) {
    return colonne >= 0 && colonne < static_cast<int>(colonnes.size()) && colonnes[static_cast<std::size_t>(colonne)].Texte
               ? QString::fromStdString(colonnes[static_cast<std::size_t>(colonne)].Texte(item))
               : QString();
  };
  s->SurDessin = [&](TBVSelec*, int colonne, int item, const TRect& r, QPainter& p, bool) {
    if (colonne < 0 || colonne >= static_cast<int>(colonnes.size()) || item < 0 || item >= choix.Liste.NombreLignes)
      return false;
    if (colonne == 0 && peindre)
      peindre(item, r, p);
    else
      DessinerLigneChoix(p, colonnes[static_cast<std::size_t>(colonne)], item, r);
    return true;
  };
  if (colonneRecherche >= 0) s->SetRecherche(false, 0, colonneRecherche);
  // The window frees itself; its item counts from 0.
  const int item = s->ExecuterSimple(choix.Liste.NombreLignes, -1, -1, OSSansLignesVerticales | OSAvecModification);
  return item >= 0 && item < choix.Liste.NombreLignes ? item + 1 : 0;
}

TRect clpZoneEcran() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  return ecran != nullptr ? DepuisQRect(ecran->availableGeometry()) : TRect{};
}

}  // namespace

int ChoisirAlternance(TNetBase* base, bool avecAucune, const TRect& rectangle) {
  const TChoixParametre choix = ListeChoixAlternances(base, avecAucune);
  return AppliquerChoixAlternance(base, choix, clpChoisir(choix, rectangle)) ? 1 : 2;
}

int ChoisirPonderation(TNetBase* base, const std::vector<std::pair<std::uint32_t, bool>>& lignes, bool couleurs,
                       const TRect& rectangle, std::uint32_t& ponderation) {
  const TChoixParametre choix = ListeChoixPonderations(base, lignes);
  ponderation = 0;
  if (!couleurs) return AppliquerChoixPonderation(base, choix, clpChoisir(choix, rectangle), ponderation) ? 1 : 2;
  // The coloured form: a weighting's square, then its name further right.
  const auto peindre = [&choix](int item, const TRect& r, QPainter& p) {
    TColonneChoixListe texte = choix.Liste.Colonnes.front();
    const auto rang = static_cast<std::size_t>(item);
    if (choix.Valeurs[rang] != 0) {
      p.fillRect(VersQRect(CarrePonderation(r)), VersQColor(choix.Drapeaux[rang] ? CouleurPonderationMarquee
                                                                                 : CouleurPonderationNonMarquee));
      texte.Marge = MargeNomPonderationCouleur;
    }
    DessinerLigneChoix(p, texte, item, r);
  };
  return AppliquerChoixPonderation(base, choix, clpExecuter(choix, rectangle, peindre, -1), ponderation) ? 1 : 2;
}

bool ChoisirModaliteDElection(std::uint8_t& code) {
  const TChoixParametre choix = ListeChoixModalitesElection();
  // Beside a point at one third of the screen's width and two thirds of its height.
  const TRect ecran = clpZoneEcran();
  const int x = ecran.Left + ecran.Largeur() / 3, y = ecran.Top + 2 * ecran.Hauteur() / 3;
  std::uint32_t valeur = 0;
  if (!choix.ValeurDeLigne(clpChoisir(choix, TRect{x, y, x + 1, y + 1}), valeur)) return false;
  code = static_cast<std::uint8_t>(valeur);
  return true;
}

bool ChoisirDiscipline(TNetBase* base, QWidget* controle) {
  const TChoixParametre choix = ListeChoixDisciplines(base);
  const TRect rectangle =
      controle != nullptr ? DepuisQRect(QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size())) : clpZoneEcran();
  // Typing finds the first discipline whose label starts with the text.
  return AppliquerChoixDiscipline(base, choix, clpExecuter(choix, rectangle, {}, 1));
}

int SaisirDureeTrajet(TNetBase* base, std::uint32_t trajet, double duree, const TRect& rectangle) {
  const TChoixDureeTrajet choix = PreparerDureeTrajet(base, duree);
  const TSaisie saisie;
  const int pas = saisie.Choisir(QString::fromStdString(TraduireOuCle("FicCoursDuree")), 0, choix.Maximum,
                                 choix.Courant, choix.Courant, rectangle);
  return AppliquerDureeTrajet(base, trajet, duree, pas);
}

}  // namespace brevanor
