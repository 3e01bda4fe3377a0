#include "meetings/councils/ListeConseils.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr std::uint32_t lcPasJauge = 10;

bool lcLireCours(TNetBase* base, std::uint32_t cours, TypeCours& c) {
  return TCours::Lire(base, cours, c) && c.StatutCours == SC_ConseilDeClasse;
}

// A set of course states (bit n: state n).
constexpr std::uint8_t lcEtats(std::initializer_list<std::uint8_t> etats) {
  std::uint8_t m = 0;
  for (const std::uint8_t e : etats) m = static_cast<std::uint8_t>(m | (1u << e));
  return m;
}
constexpr bool lcDans(std::uint8_t etats, std::uint8_t etat) { return etat < 8 && (etats >> etat & 1u) != 0; }

constexpr std::uint8_t lcPlacesNonImposes = lcEtats({EC_EnEchec, EC_ToujoursPose, EC_Pose});
constexpr std::uint8_t lcPlacesLibres = lcEtats({EC_ToujoursPose, EC_Pose});
constexpr std::uint8_t lcImposes = lcEtats({EC_Impose});
constexpr std::uint8_t lcImposesOuPoses = lcEtats({EC_Impose, EC_Pose});
constexpr std::uint8_t lcPoses = lcEtats({EC_Pose});

// The order of a state change, from the states allowed only.
bool lcEtat(TNetBase* base, std::uint32_t cours, std::uint8_t depuis, std::uint8_t etat, TResultatParCode** resultat) {
  TypeCours c;
  if (!lcLireCours(base, cours, c) || !lcDans(depuis, c.Etat)) return false;
  return ModifierEtatConseilCoursConseil(base, cours, etat, resultat, 0);
}

std::string lcMessage(TResultatParCode* r) {
  std::string m = r != nullptr ? r->Message() : std::string();
  Liberer(r);
  return m;
}

}  // namespace

double DateDansAnneeScolaire(double date, double premierJour, double dernierJour) {
  return std::clamp(date, premierJour, std::max(premierJour, dernierJour));
}

bool DepositionnerConseil(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat) {
  return lcEtat(base, cours, lcPlacesNonImposes, EC_NonPlace, resultat);
}

bool DeverrouillerConseil(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat) {
  return lcEtat(base, cours, lcImposes, EC_Pose, resultat);
}

bool VerrouillerConseil(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat) {
  return lcEtat(base, cours, lcPlacesLibres, EC_Impose, resultat);
}

bool GarderPlaceConseil(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat) {
  return lcEtat(base, cours, lcImposesOuPoses, EC_ToujoursPose, resultat);
}

bool ModifierPlaceEtDureeConseil(TNetBase* base, std::uint32_t cours, std::uint8_t etat, std::uint32_t place,
                                 TResultatParCode** resultat) {
  TypeCours c;
  return lcLireCours(base, cours, c) &&
         ModifierEtatConseilPlaceEtDureeConseilCours(base, cours, etat, place, c.Duree, resultat, 0);
}

bool ModifierDureeConseil(TNetBase* base, std::uint32_t cours, std::uint32_t duree, TResultatParCode** resultat) {
  TypeCours c;
  return lcLireCours(base, cours, c) &&
         ModifierEtatConseilPlaceEtDureeConseilCours(base, cours, c.Etat, c.Place, duree, resultat, 0);
}

bool DeplacerConseil(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                     TResultatParCode** resultat) {
  TypeCours c;
  return lcLireCours(base, cours, c) &&
         ModifierEtatConseilPlaceEtDureeConseilCours(base, cours, c.Etat, place, duree, resultat, 0);
}

std::string TexteSallesConseil(TNetBase* base, std::uint32_t cours) {
  std::string texte;
  for (const std::uint32_t salle : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
           base, cours, GenreSalle, TypeDomaineHebdomadaire::AnneeEntiere()))
    texte += (texte.empty() ? "" : ", ") + TAccesSalles::GetNom(base, salle);
  return texte;
}

std::string TextePresidentConseil(TNetBase* base, std::uint32_t cours) {
  TypeCours c;
  if (!lcLireCours(base, cours, c) || c.PresidentConseil == 0 || !TPresidentsConseil::Existe(base, c.PresidentConseil))
    return {};
  const std::string prenom = TPresidentsConseil::GetPrenom(base, c.PresidentConseil);
  return TPresidentsConseil::GetNom(base, c.PresidentConseil) + (prenom.empty() ? "" : " " + prenom);
}

bool MarquerExtraitDe(TNetBase* base, std::uint32_t conseil, bool extrait) {
  TNetGenre* t = TConseilDeClasse::Table(base);
  TypeConseilDeClasse c;
  if (t == nullptr || t->Curseur() == nullptr || !TConseilDeClasse::Lire(base, conseil, c)) return false;
  const std::uint8_t v = extrait ? 1 : 0;
  if (c.EstExtrait != v) {
    c.EstExtrait = v;
    if (!TypeQo::Modifier(t->Curseur(), conseil, &c)) return false;
  }
  TNetGenre* tc = TCours::Table(base);
  TypeCours cours;
  if (tc == nullptr || tc->Curseur() == nullptr || !TCours::Lire(base, c.Cours, cours)) return true;
  if (cours.EstExtrait != 0 || cours.DansDomaine != 1) {
    cours.EstExtrait = 0;
    cours.DansDomaine = 1;
    (void)TypeQo::Modifier(tc->Curseur(), c.Cours, &cours);
  }
  return true;
}

TListeConseils::TListeConseils(TNetBase* base, TypeOccupationConseils& occupation, std::uint32_t session,
                               IServicesListeConseils& services)
    : Base(base), Occupation(occupation), Session(session), Services(services) {}

std::vector<std::uint32_t> TListeConseils::CopierConseilsCourants() const { return Occupation.Conseils(); }

void TListeConseils::SelectionnerConseils(const std::vector<std::uint32_t>& conseils, bool reconstruire) {
  if (reconstruire) {
    Occupation.Initialiser(Base, Session);
    for (const std::uint32_t c : conseils) {
      TypeConseilDeClasse lu;
      if (TConseilDeClasse::Lire(Base, c, lu) && lu.EstExtrait != 0) Occupation.AjouterConseil(c, false);
    }
    Occupation.Recalculer();
  }
  Services.SelectionnerConseils(Occupation.Conseils());
}

void TListeConseils::SelectionnerConseilsExtraits() {
  Occupation.Initialiser(Base, Session);
  TOptions o;
  o.ExtraitsSeulement = true;
  (void)TraiterConseils([](std::uint32_t, TResultatParCode**) { return TTraitementConseil::Traite; }, o);
}

std::vector<std::uint32_t> TListeConseils::ListeATraiter(const TOptions& options) const {
  std::vector<std::uint32_t> liste;
  if (options.Selection) {
    liste = Occupation.Conseils();
  } else {
    for (const std::uint32_t c : TConseilDeClasse::DeSession(Base, Session)) {
      TypeConseilDeClasse lu;
      if (!options.ExtraitsSeulement || (TConseilDeClasse::Lire(Base, c, lu) && lu.EstExtrait != 0))
        liste.push_back(c);
    }
  }
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  return liste;
}

bool TListeConseils::TraiterConseils(const TRoutine& routine, const TOptions& options,
                                     const std::function<void()>& finale) {
  const std::vector<std::uint32_t> liste = ListeATraiter(options);
  const std::vector<std::uint32_t> avant = Occupation.Conseils();
  const std::uint32_t courantAvant = Courant;
  std::vector<std::uint32_t> traites;
  TResultatParCode* refus = nullptr;
  bool fait = false;
  EnTraitement = liste.size();
  Services.EffacerSurbrillancePlanning();
  Services.Patienter(TraduireOuCle("WinAffConseilDeClasseTraitementEnCours"),
                     options.AvecJauge ? static_cast<std::uint32_t>(liste.size()) : 0, [&] {
                       fait = EssayerDansTransaction(Base, [&] {
                         for (std::size_t i = 0; i < liste.size(); ++i) {
                           if (options.AvecJauge && i % lcPasJauge == 0)
                             Services.Jauge(static_cast<std::uint32_t>(liste.size() - i));
                           Services.TraiterMessagesEnAttente();
                           Courant = liste[i];
                           switch (routine(liste[i], &refus)) {
                             case TTraitementConseil::Traite: traites.push_back(liste[i]); break;
                             case TTraitementConseil::Refuse: return false;
                             case TTraitementConseil::NonTraite: break;
                           }
                         }
                         if (finale) finale();
                         return true;
                       });
                     });
  EnTraitement = 0;
  Courant = courantAvant;
  Refus = !fait;
  if (!fait) {
    if (refus == nullptr) refus = Creer<TResultatParCode>(ModuleConseilDeClasse, 4u, 0u);
    Services.Message(lcMessage(refus));
    SelectionnerConseils(avant, true);
    return false;
  }
  Liberer(refus);
  if (!traites.empty()) {
    SelectionnerConseils(traites, true);
  } else {
    SelectionnerConseils(liste, true);
    Services.Message(TraduireOuCle("WinAffConseilDeClasseAucunConseilTraite"));
  }
  if (options.Rafraichir) {
    Services.ActualiserPlanning(Occupation.Conseils());
    Services.ActualiserAffichages();
  }
  return !traites.empty();
}

bool TListeConseils::Confirmer(const char* cleAction, bool selection) {
  return Services.Question(TraduireOuCle("WinAffConseilDeClasseVoulezVousVraiment") + " " + TraduireOuCle(cleAction) +
                           " " +
                           TraduireOuCle(selection ? "WinAffConseilDeClasseLaSelection"
                                                   : "WinAffConseilDeClasseConseilsExtraits"));
}

bool TListeConseils::ChangerEtatConseils(bool selection, TChangementEtatConseils genre) {
  static constexpr const char* cles[] = {"WinAffConseilDeClasseDepositionner", "WinAffConseilDeClasseVerouiller",
                                         "WinAffConseilDeClasseGarderPlacee", "WinAffConseilDeClasseDeverrouiller"};
  const char* cle = genre == CEC_GarderPlace && !selection ? "WinAffConseilDeClasseGardeplaces" : cles[genre & 3];
  if (!Confirmer(cle, selection)) return false;
  TOptions o;
  o.AvecJauge = o.ExtraitsSeulement = true;
  o.Selection = selection;
  const bool change = TraiterConseils(
      [this, genre](std::uint32_t conseil, TResultatParCode** refus) {
        const std::uint32_t cours = TConseilDeClasse::CoursDe(Base, conseil);
        TypeCours c;
        if (!lcLireCours(Base, cours, c)) return TTraitementConseil::NonTraite;
        std::uint8_t depuis = lcPlacesNonImposes, etat = EC_NonPlace;
        if (genre == CEC_Verrouiller) depuis = lcPlacesLibres, etat = EC_Impose;
        if (genre == CEC_GarderPlace) depuis = EnTraitement == 1 ? lcImposesOuPoses : lcPoses, etat = EC_ToujoursPose;
        if (genre == CEC_Deverrouiller) depuis = lcImposes, etat = EC_Pose;
        if (!lcDans(depuis, c.Etat)) return TTraitementConseil::NonTraite;
        if (genre == CEC_Depositionner && lcDans(lcPlacesLibres, c.Etat)) Services.RetirerSurbrillanceConseil(conseil);
        return ModifierEtatConseilCoursConseil(Base, cours, etat, refus, 0) ? TTraitementConseil::Traite
                                                                            : TTraitementConseil::Refuse;
      },
      o);
  if (change) Services.SignalerModification();
  Services.ActualiserPlanning(Occupation.Conseils());
  return change;
}

bool TListeConseils::SupprimerConseils() {
  if (!Confirmer("WinAffConseilDeClasseSupprimer", true)) return false;
  TOptions o;
  o.AvecJauge = o.ExtraitsSeulement = o.Selection = true;
  const bool change = TraiterConseils(
      [this](std::uint32_t conseil, TResultatParCode** refus) {
        TypeCours c;
        if (TCours::Lire(Base, TConseilDeClasse::CoursDe(Base, conseil), c) && c.Etat == EC_Impose)
          return TTraitementConseil::NonTraite;
        Services.RetirerSurbrillanceConseil(conseil);
        return SupprimerConseilDeClasse(Base, conseil, false, refus, 0) ? TTraitementConseil::Traite
                                                                        : TTraitementConseil::Refuse;
      },
      o);
  if (!Refus && !Occupation.Conseils().empty())
    Services.Message(TraduireOuCle("WinAffConseilDeClasseConseilsVerrNonSupp"));
  if (change) Services.SignalerModification();
  Services.ActualiserPlanning(Occupation.Conseils());
  return change;
}

bool TListeConseils::ModifierCouleurConseils() {
  const std::vector<std::uint32_t> selection = ListeATraiter(TOptions{.Selection = true});
  if (selection.empty()) return false;
  TypeConseilDeClasse premier;
  std::uint32_t couleur = TConseilDeClasse::Lire(Base, Occupation.Conseils().front(), premier)
                              ? premier.CouleurConseil
                              : CouleurConseilParDefaut;
  if (!Services.ChoisirCouleur(couleur)) return false;
  if (selection.size() >= 2 && !Services.Question(TraduireOuCle("FicListeSessionEtConseilConfirmerModifCouleur")))
    return false;
  TOptions o;
  o.Selection = o.Rafraichir = true;
  const bool change = TraiterConseils(
      [this, couleur](std::uint32_t conseil, TResultatParCode** refus) {
        if (!TConseilDeClasse::Existe(Base, conseil)) return TTraitementConseil::NonTraite;
        return ModifierCouleurConseilDeClasse(Base, conseil, couleur, refus, 0) ? TTraitementConseil::Traite
                                                                                : TTraitementConseil::Refuse;
      },
      o);
  if (change) Services.SignalerModification();
  return change;
}

bool TListeConseils::ModifierDureeConseils() {
  const std::vector<std::uint32_t> selection = ListeATraiter(TOptions{.Selection = true});
  if (selection.empty()) return false;
  std::uint32_t duree = 0;
  TypeSessionConseil s;
  if (selection.size() == 1) duree = DureeMaximaleConseil(Base, selection.front(), 1, true, 1);
  else if (TSessionConseil::LireArticle(Base, Session, s)) duree = s.DureeParJour;
  if (!Services.SaisirNombre(TraduireOuCle("WinAffConseilDeClasseDuree"), duree)) return false;
  if (selection.size() >= 2 && !Services.Question(TraduireOuCle("WinAffConseilDeClasseConfirmerModifDuree")))
    return false;
  TOptions o;
  o.Selection = o.Rafraichir = true;
  const bool change = TraiterConseils(
      [this, duree](std::uint32_t conseil, TResultatParCode** refus) {
        const std::uint32_t cours = TConseilDeClasse::CoursDe(Base, conseil);
        TypeCours c;
        if (duree == 0 || !lcLireCours(Base, cours, c) || c.Duree == duree) return TTraitementConseil::NonTraite;
        if (duree > c.Duree && DureeMaximaleConseil(Base, conseil, 1, true, 1) < duree)
          return TTraitementConseil::NonTraite;
        // The council leaves the working set and the planning's marks while it changes.
        Occupation.RetirerConseil(conseil, true);
        Services.RetirerSurbrillanceConseil(conseil);
        if (!ModifierDureeConseil(Base, cours, duree, refus)) return TTraitementConseil::Refuse;
        Occupation.AjouterConseil(conseil, true);
        Services.RemettreSurbrillanceConseil(conseil);
        return TTraitementConseil::Traite;
      },
      o);
  if (change) Services.SignalerModification();
  return change;
}

bool TListeConseils::ModifierClotureNotesConseils() {
  const std::vector<std::uint32_t> selection = ListeATraiter(TOptions{.Selection = true});
  if (selection.empty()) return false;
  const TGrilleSemaine g = GrilleDeBase(Base);
  TypeConseilDeClasse premier;
  double date = TConseilDeClasse::Lire(Base, Occupation.Conseils().front(), premier) ? premier.ClotureNotes : 0;
  date = DateDansAnneeScolaire(date, g.DebutAnnee, g.FinAnnee);
  if (!Services.SaisirDate(TraduireOuCle("WinAffConseilDeClasseClotureNote"), date, g.DebutAnnee, g.FinAnnee))
    return false;
  // The entry keeps to the school year; a date from elsewhere is held there too.
  date = DateDansAnneeScolaire(date, g.DebutAnnee, g.FinAnnee);
  if (selection.size() != 1 && !Services.Question(TraduireOuCle("WinAffConseilDeClasseConfirmerModifCloture")))
    return false;
  TOptions o;
  o.Selection = true;
  const bool change = TraiterConseils(
      [this, date](std::uint32_t conseil, TResultatParCode** refus) {
        if (!TConseilDeClasse::Existe(Base, conseil)) return TTraitementConseil::NonTraite;
        return ModifierClotureNotesConseilDeClasse(Base, conseil, date, refus, 0) ? TTraitementConseil::Traite
                                                                                  : TTraitementConseil::Refuse;
      },
      o);
  if (change) Services.SignalerModification();
  return change;
}

bool TListeConseils::ChangerExtraction(std::uint8_t genre) {
  bool change = false;
  if (genre == 0) {
    TNetGenre* t = TConseilDeClasse::Table(Base);
    if (t == nullptr) return false;
    for (const std::uint32_t c : NumerosSelonIndex(t, 0)) change = MarquerExtraitDe(Base, c, true) || change;
  } else if (genre == 1) {
    const std::vector<std::uint32_t> choisis = ListeATraiter(TOptions{.Selection = true});
    for (const std::uint32_t c : TConseilDeClasse::DeSession(Base, Session))
      change = MarquerExtraitDe(Base, c, std::binary_search(choisis.begin(), choisis.end(), c)) || change;
  } else if (genre == 2) {
    TOptions o;
    o.Selection = true;
    (void)TraiterConseils(
        [this](std::uint32_t conseil, TResultatParCode**) {
          return MarquerExtraitDe(Base, conseil, false) ? TTraitementConseil::Traite : TTraitementConseil::NonTraite;
        },
        o);
    change = true;
  }
  Services.ActualiserAffichages();
  return change;
}

}  // namespace brevanor
