/*
 * Draws and drives the floating card of the selected councils: its sections, their rows, the
 * buttons and the legend. Actualiser reads the contents from the base's occupation, Disposer turns
 * them into positions, and painting and hit testing both work from those positions. A click, a
 * drop or the Delete key becomes an order run with TServicesFicheKit, which hides the card before
 * the change, then recalculates the occupation, shows the council on the planning and refreshes
 * the card. One card serves the whole application, held in fcFiche, and it keeps the retained row
 * (section, element, rank) from one refresh to the next.
 */
#include "meetings/ui/councils/FicheConseils.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "containers/ArraysValeurs.h"
#include "meetings/ui/councils/CasesACocher.h"
#include "meetings/ui/councils/FicheSelectionResponsables.h"
#include "meetings/ui/councils/PlanningConseils.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Responsables.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"
#include "meetings/ui/councils/models/EditeurPersonnesConseil.h"
#include "meetings/ui/councils/models/ChoixResponsables.h"
#include "meetings/ui/councils/models/SaisiePersonnesConseil.h"
#include "meetings/ui/councils/SaisiePersonnesKit.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Eleves.h"
#include "core/services/Qo.h"
#include "platform/Dates.h"
#include "ui/coursedialogs/FicheListeSelection.h"
#include "ui/coursedialogs/ListesSelectionPeintres.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/EtatListeSelection.h"
#include "ui/coursedialogs/models/ListesElevesSelection.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/lists/SkinListe.h"
#include "model/orders/TableGenre.h"
#include <QApplication>
#include <QDate>
#include "meetings/ui/councils/models/EditionFicheConseils.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/TypesDispo.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/InformationsFicheCours.h"
#include "ui/kit/Ressources.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

// Pixels: row height, left margin, top of the title and height of the head. Layout, painting and
// hit testing share them, so a change here moves all three together.
constexpr int fcHauteurLigne = 15, fcGauche = 22, fcHautTitre = 4, fcHauteurEntete = 36;
// The application's single card, made on first use. A widget has to be destroyed before the
// QApplication, which is why DetruireFicheConseils exists rather than leaving it to static
// destruction.
std::unique_ptr<TFicheConseils> fcFiche;

// Colours are stored with red in the low byte: 0x0000FF is pure red, and 204 (0xCC) is a darker
// red.
QColor fcCouleur(std::uint32_t c) { return QColor(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF); }

// A picture of the application drawn in the rectangle; without it, a dot of the colour.
void fcImage(QPainter& p, const char* nom, const QRect& r, const QColor& repli) {
  // The picture keeps its own size, set at the rectangle's left and centred on its height; the
  // dot, by contrast, fills the rectangle.
  if (RessourcePresente(nom, TGenreRessource::Image)) {
    const QImage image = ImageParNom(nom);
    p.drawImage(QPoint(r.left(), r.center().y() - image.height() / 2), image);
    return;
  }
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(repli);
  p.drawEllipse(r);
  p.restore();
}

// The window's side of the card's changes.
struct TServicesFicheKit : IServicesEditionFicheConseils {
  TNetBase* Base;
  TServicesModificationsListesKit Kit;
  explicit TServicesFicheKit(TNetBase* base) : Base(base) {}
  bool Confirmer(const std::string& texte) override { return Kit.Question(texte, true); }
  void Message(const std::string& texte) override { Kit.Information(texte); }
  // Answers 0 for a refusal, 1 to un-place and, from the question with a tick box, 2 when the user
  // accepts but clears the box. With g = 3 and f = 1 the box is offered; with g = 3 and f = 3 it
  // is a plain yes or no.
  int DemanderRendreObligatoire(const std::string& professeur, std::size_t g, std::size_t f) override {
    // Un-placing all of them, or (when some need none) only in the others.
    if (f < g) {
      bool deposer = true;
      if (!Kit.ConfirmationAvecCase(
              professeur + "\r\n" +
                  TraduireOuCle("WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementConseils2"),
              TraduireOuCle("WinEdCnsEnDepositionnantCesConseils"), deposer, true))
        return 0;
      return deposer ? 1 : 2;
    }
    // No box here, so 2 cannot come back; g picks the singular or the plural wording.
    return Kit.Question(TraduireOuCle(g == 1 ? "WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementConseil"
                                             : "WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementTousConseils") +
                            "\r\n" + TraduireOuCle(g == 1 ? "WinEdCnsVoulezVousRendre1" : "WinEdCnsVoulezVousRendre"),
                        true)
               ? 1
               : 0;
  }
  // The card is hidden while the change runs; ApresChangement brings it back through
  // ActualiserFicheConseils if councils remain selected.
  void AvantChangement() override { CacherFicheConseils(); }
  void ApresChangement(const std::vector<std::uint32_t>& conseils) override {
    if (Base == nullptr || Base->Contexte() == nullptr) return;
    TypeOccupationConseils& o = OccupationConseilsDeBase(*Base->Contexte(), Base->GetNumero());
    // The session is copied out first because Initialiser starts the occupation again and must be
    // given the same one. The changed councils are then added back, and Recalculer runs once after
    // the last of them.
    const std::uint32_t session = o.Session();
    o.Initialiser(Base, session);
    for (const std::uint32_t c : conseils) o.AjouterConseil(c, false);
    o.Recalculer();
    // The planning shows the changed councils again.
    if (!conseils.empty()) MontrerConseilSurPlanning(Base, conseils.front(), true);
    // Last, because Actualiser places the card beside the council's rectangle on the planning,
    // which has to be showing the council by then.
    ActualiserFicheConseils(Base);
  }
};

// The elements a section offers: the people of its kind (delegates of the single council's
// class), or the teachers or rooms not already in every selected council.
std::vector<std::uint32_t> fcOfferts(TNetBase* base, const TContenuFicheConseils& c, std::uint8_t r) {
  // A kind of 0xFF marks a section of people rather than of teachers or rooms. Row 0 of a section
  // is its heading, so its first element is row 1 and a size above 1 means there is one.
  const std::uint8_t genre = GenreDeRubrique(r);
  if (genre == 0xFF) {
    std::uint32_t classe = 0;
    if (c.Rubriques[RFC_Classe].size() > 1) classe = c.Rubriques[RFC_Classe][1].Element;
    return PersonnesDeRubrique(base, GenreParticipantDeRubrique(r), classe);
  }
  TNetGenre* t = genre == GenreSalle ? TAccesSalles::Table(base) : TAccesProfesseurs::Table(base);
  std::vector<std::uint32_t> offerts;
  if (t == nullptr) return offerts;
  TLibellesRessources libelles(base);
  for (const std::uint32_t n : NumerosSelonIndex(t, 3)) {
    // A resource without a label could not be told apart in the list, so it is not offered.
    if (libelles.LibelleRessource(genre, n, 0, 0).empty()) continue;
    const auto& lignes = c.Rubriques[r];
    // Presence counts the selected councils that hold the element. With three selected, a teacher
    // present in two is still offered so that he can be added to the third; one present in all
    // three is not.
    const bool partout = std::any_of(lignes.begin(), lignes.end(), [&](const TLigneFicheConseils& l) {
      return l.Element == n && l.Presence == c.Conseils.size();
    });
    if (!partout) offerts.push_back(n);
  }
  return offerts;
}

// A date typed "dd/mm/yyyy"; 0 when it is not one.
double fcDate(const std::string& t) {
  // Spaces around the text are accepted, and a day that does not exist, such as 31/02/2024, gives
  // 0 like any other unreadable text.
  const QDate d = QDate::fromString(QString::fromStdString(t).trimmed(), "dd/MM/yyyy");
  return d.isValid() ? platform::EncoderDate(d.year(), d.month(), d.day()) : 0;
}

// The class of the single selected council.
std::uint32_t fcClasse(const TContenuFicheConseils& c) {
  // Row 1 is the first class after the heading; 0 when the section has no class.
  return c.Rubriques[RFC_Classe].size() > 1 ? c.Rubriques[RFC_Classe][1].Element : 0;
}

// In school-life mode the delegates are chosen among the students of the council's class, and
// made delegates.
bool fcChoisirDeleguesEleves(TNetBase* base, const TContenuFicheConseils& c, std::vector<std::uint32_t>& choisis) {
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr || TypeQo::NombreArticles(t->Curseur()) == 0) {
    (void)AfficherMessage(true, TraduireOuCle("WinAffElevePasEleve"), "", 3, MDBOk);
    return false;
  }
  if (base->Contexte() == nullptr) return false;
  // This state belongs to the base's context and not to this call, so the class is set in it
  // before the list opens.
  TEtatListeSelection& etat = EtatListeSelection(ContexteDialoguesCours(*base->Contexte()));
  etat.Eleves.GenreCible = 2;
  etat.Eleves.Cible = fcClasse(c);
  std::vector<std::uint32_t> eleves;
  TFicheListeSelection* fenetre = nullptr;
  // Run as the list closes, while its rows can still be read. The selected row numbers count from
  // 1, hence l - 1 in the index; rows that are not students are passed over.
  const auto fermeture = [&](QWidget* sender, int resultat) {
    auto* f = dynamic_cast<TFicheListeSelection*>(sender);
    if (f == nullptr || resultat != ResultatListeOK) return;
    const std::vector<const TypeLigneListeSelection*> lignes = etat.Lignes.Index1();
    for (int i = 0; i < f->ListeSelection->NombreLignesSelectionnees(); ++i) {
      const std::uint32_t l = f->ListeSelection->LigneSelectionnee(i + 1);
      if (l >= 1 && l <= lignes.size() && lignes[l - 1]->Genre == LigneSelectionEleve)
        eleves.push_back(lignes[l - 1]->Numero);
    }
  };
  const int r = ChoisirDansListe(fenetre, etat, nullptr, QPoint(300, 200),
                                 QString::fromStdString(TraduireOuCle("FicLstSelectionSelectionnez")), {}, {}, true,
                                 fermeture, InitialiseurElevesDUneClasse(base));
  // The window is no longer needed: the students' numbers were copied into eleves by the closing
  // callback.
  delete fenetre;
  if (r != ResultatListeOK) return false;
  choisis.clear();
  for (const std::uint32_t e : eleves) {
    TResultatParCode* refus = nullptr;
    // One order for each student: a refused one is left out and the others are still kept, so the
    // choice fails only when none was accepted. The refusal's result belongs to this function and
    // is freed on each turn.
    if (TEleve::ChangerStatutDelegueSur(base, e, true, false, false, &refus)) choisis.push_back(e);
    delete refus;
  }
  return !choisis.empty();
}

// The chooser of a section's elements: busy ones in red, free ones in green.
bool fcChoisir(TNetBase* base, const TContenuFicheConseils& c, std::uint8_t r, bool unSeul,
               std::vector<std::uint32_t>& choisis) {
  // In school-life mode the parents are chosen among the guardians (of the class at first) and
  // become parent delegates.
  if (r == RFC_Parents && ServicesFichesResponsables().ModeVieScolaire()) {
    const std::uint32_t classe = c.Rubriques[RFC_Classe].size() > 1 ? c.Rubriques[RFC_Classe][1].Element : 0;
    std::vector<std::uint32_t> responsables;
    if (!ChoisirResponsablesConseil(base, classe, responsables, !TServicesModificationsListesKit().ConsultationSeule()) ||
        responsables.empty())
      return false;
    // Unlike the students, the guardians go in a single order: either the whole group becomes the
    // choice or, when the order fails, choisis is left untouched.
    TArrayOfNumero tableau;
    for (const std::uint32_t g : responsables) (void)tableau.Ajouter(g);
    TResultatParCode* refus = nullptr;
    const bool fait = ChangerStatutDelegueTableauResponsables(base, &tableau, true, false, true, &refus);
    delete refus;
    if (fait) choisis = responsables;
    return fait;
  }
  if (r == RFC_Delegues && ServicesFichesResponsables().ModeVieScolaire())
    return fcChoisirDeleguesEleves(base, c, choisis);
  const std::vector<std::uint32_t> offerts = fcOfferts(base, c, r);
  const std::uint8_t genre = GenreDeRubrique(r), gp = GenreParticipantDeRubrique(r);
  // The ticks, the labels and offerts share one index: row i of the window is offerts[i].
  std::vector<bool> coches(offerts.size(), false);
  TReglesCasesACocher regles;
  TLigneFicheConseils ligne{.Rubrique = r};
  for (const std::uint32_t n : offerts) {
    ligne.Element = n;
    regles.Libelles.push_back(TexteLigneFicheConseils(base, ligne, false));
  }
  // Busy in at least one of the selected councils is enough to show red.
  const auto occupe = [&](std::uint32_t n) {
    if (genre == 0xFF) return PersonneOccupee(base, gp, n, c.Conseils);
    return std::any_of(c.Conseils.begin(), c.Conseils.end(),
                       [&](std::uint32_t k) { return RessourceOccupeeAuConseil(base, k, genre, n); });
  };
  regles.Couleur = [&](std::size_t i) { return occupe(offerts[i]) ? QColor(Qt::red) : QColor(Qt::darkGreen); };
  regles.Cliquer = [&](std::size_t i) {
    // The new state is worked out before the other ticks are cleared, so that in a single choice a
    // click on the ticked row unticks it instead of ticking it again.
    const bool v = !coches[i];
    if (unSeul) std::fill(coches.begin(), coches.end(), false);
    coches[i] = v;
  };
  regles.Coche = [&](std::size_t i) { return static_cast<bool>(coches[i]); };
  const auto selection = [&] {
    std::vector<std::uint32_t> s;
    for (std::size_t i = 0; i < offerts.size(); ++i)
      if (coches[i]) s.push_back(offerts[i]);
    return s;
  };
  regles.Validable = [&] {
    // A teacher or room choice needs at least one tick. For people ChoixValidable decides, but an
    // empty selection still ends as no choice at the bottom of this function.
    if (genre != 0xFF) return !selection().empty();
    return ChoixValidable(base, gp, selection(), c.Conseils, TServicesModificationsListesKit().ConsultationSeule());
  };
  // In the order of the section numbers: the title is taken at r % 8, so an added or moved section
  // needs its title moved too.
  static constexpr const char* titres[] = {"FicEdPrsRubPresidentConseil", "", "WinEdCnsProfesseurs", "",
                                           "FicEdPrsRubEleveConseil", "FicEdPrsRubParentDEleveConseil",
                                           "FicEdPrsRubAutreConseil", "WinEdCnsSalles"};
  // People may be typed in: a new one, or an existing one taken, ends the choice with him.
  TSaisiePersonneConseil saisie(base, gp, fcClasse(c), ServicesSaisiePersonnesKit());
  // The person typed in or taken from the existing ones; 0 while there is none. The callbacks
  // write it by reference, and it must outlive the window, as must saisie.
  std::uint32_t tape = 0;
  if (genre == 0xFF && !TServicesModificationsListesKit().ConsultationSeule()) {
    using C = TChampPersonne;
    // champs and cles go by the same index: the birth date comes third and is offered for students
    // alone. Its width is 10 characters, the length of dd/mm/yyyy.
    std::vector<C> champs = {C::Nom, C::Prenom};
    if (gp == GPC_Eleve) champs.push_back(C::DateNaissance);
    static constexpr const char* cles[] = {"WinConstNom", "WinConstPrenom", "AffZOK_ParticipantsConseilsDateNaissance"};
    for (std::size_t i = 0; i < champs.size(); ++i)
      regles.Creation.push_back({TraduireOuCle(cles[i]), champs[i] == C::DateNaissance
                                                               ? 10
                                                               : static_cast<int>(LargeurChampPersonne(gp, champs[i]))});
    // champs is copied because it ends with this block, before ChoisirParCases runs at the bottom.
    // What is captured by reference (saisie, tape) belongs to the whole function and is still
    // alive then.
    regles.Saisir = [&, champs](std::size_t i, const std::string& texte) {
      const C champ = champs[i];
      const TSuiteSaisiePersonne s =
          saisie.SaisirNouveau(champ, texte, champ == C::DateNaissance ? fcDate(texte) : 0);
      // Creating a person and taking an existing one both fill tape, which makes Termine true. An
      // abandoned entry returns false and leaves tape as it was.
      if (s == TSuiteSaisiePersonne::Creee || s == TSuiteSaisiePersonne::Choisie) tape = saisie.Personne();
      return s != TSuiteSaisiePersonne::Abandonnee;
    };
    regles.Termine = [&] { return tape != 0; };
    // A double click on a person edits his name, first name, birth date or function, each
    // change its own order, and his civility.
    regles.Editer = [&, r, gp](std::size_t i) -> std::optional<std::string> {
      const std::uint32_t n = offerts[i];
      std::vector<C> modifiables = {C::Nom, C::Prenom};
      if (gp == GPC_Eleve) modifiables.push_back(C::DateNaissance);
      if (gp == GPC_Autre) modifiables.push_back(C::Fonction);
      TReglesCasesACocher e;
      for (const C champ : modifiables) {
        const char* cle = champ == C::Nom           ? "WinConstNom"
                          : champ == C::Prenom        ? "WinConstPrenom"
                          : champ == C::Fonction      ? "WinAffParticipantConseilComposerTitreFonction"
                                                      : "AffZOK_ParticipantsConseilsDateNaissance";
        // The third value is the person's present text, so each field opens already filled in.
        e.Creation.push_back({TraduireOuCle(cle),
                              champ == C::DateNaissance ? 10 : static_cast<int>(LargeurChampPersonne(gp, champ)),
                              TextePersonne(base, gp, n, champ)});
      }
      e.Saisir = [&, n, modifiables](std::size_t k, const std::string& texte) {
        // Each field's change is sent from this callback, not when the window is validated. The
        // civility alone waits for the validation.
        const C champ = modifiables[k];
        (void)saisie.Modifier(n, champ, texte, champ == C::DateNaissance ? fcDate(texte) : 0);
        return true;
      };
      std::vector<std::pair<std::uint32_t, std::string>> civilites;
      if (gp != GPC_Eleve && ServicesFichesResponsables().GestionCivilite()) civilites = CivilitesPersonnes(base);
      const std::uint32_t avant = CivilitePersonne(base, gp, n);
      // One past the last civility stands for no tick: it stays so when the person's present
      // civility is not in the list, and the test before ModifierCivilite then skips the change.
      std::size_t coche = civilites.size();
      for (std::size_t k = 0; k < civilites.size(); ++k) {
        e.Libelles.push_back(civilites[k].second.empty() ? "-" : civilites[k].second);
        if (civilites[k].first == avant) coche = k;
      }
      e.Cliquer = [&](std::size_t k) { coche = k; };
      e.Coche = [&](std::size_t k) { return coche == k; };
      e.Validable = [] { return true; };
      // Without a validation no new label is returned for the row. With one, the label is built
      // again from the base, so that it carries the new name.
      if (!ChoisirParCases(titres[r % 8], std::move(e))) return std::nullopt;
      if (coche < civilites.size() && civilites[coche].first != avant)
        (void)saisie.ModifierCivilite(n, civilites[coche].first);
      TLigneFicheConseils l{.Element = n, .Rubrique = r};
      return TexteLigneFicheConseils(base, l, false);
    };
  }
  // With nobody to offer and nobody who can be typed in, the window is not opened. The rules are
  // moved into the window and must not be used after this line; selection reads coches and
  // offerts, which stay here.
  if ((offerts.empty() && regles.Creation.empty()) || !ChoisirParCases(titres[r % 8], std::move(regles))) return false;
  // A person typed in wins over the ticks and is then the whole choice.
  if (tape != 0) {
    choisis = {tape};
    return true;
  }
  choisis = selection();
  return !choisis.empty();
}

}  // namespace

TFicheConseils::TFicheConseils() {
  setObjectName("FicheConseils");
  // Cliquer goes through this member and not straight to the function, so that another chooser can
  // be set in its place.
  Choisir = &fcChoisir;
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  // The card is hidden and shown again at each refresh; without this attribute each showing would
  // take the keyboard from the window the user is working in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont police("Arial");
  police.setPixelSize(13);
  police.setBold(true);
  setFont(police);
  resize(200, 250);
  // The mail merge of the convocations waits for the program's mail merge: the buttons answer
  // that the command is not available.
  for (const bool sms : {false, true}) {
    // The card is the parent and so the owner of its buttons: nothing here has to delete them.
    auto* b = new TBVFlatBoutonImage(this);
    b->setObjectName(sms ? "EnvoiSMS" : "EnvoiCourrier");
    b->ChargerImageBouton(sms ? "SystemeEnvoiSMS" : "SystemeEnvoiCourrier");
    b->setToolTip(QString::fromStdString(TraduireOuCle(sms ? "FicRbCnsHintEnvoiSMS" : "FicRbCnsHintEnvoiCourrier")));
    b->resize(18, 18);
    b->OnClick = [sms] { (void)AfficherMessage(false, ReponsePublipostageFicheConseils(sms), "", 3, MDBOk); };
    (sms ? EnvoiSMS : EnvoiCourrier) = b;
  }
  BtnLegende = new TBVFlatBoutonImage(this);
  BtnLegende->setObjectName("BtnLegende");
  BtnLegende->ChargerImageBouton("MonsieurFiche");
  BtnLegende->SetGroupIndex(1);
  BtnLegende->SetAllowAllUp(true);
  BtnLegende->setToolTip(QString::fromStdString(TraduireOuCle("FicRbCnsMontrerLegende")));
  BtnLegende->resize(18, 18);
  BtnLegende->OnClick = [this] { BasculerLegende(); };
}

namespace {

// Used both to measure the legend and to paint it; two different fonts would make the texts
// overrun their places.
QFont fcPoliceLegende(bool gras) {
  QFont f("Arial");
  f.setPixelSize(11);
  f.setBold(gras);
  return f;
}

}  // namespace

// Places are computed from the legend's own corner and moved to the card when painted. Two passes
// are needed, since the lines that wrap have no height until the width set by the others is known.
// An empty PlacesLegende means no legend, and RectangleLegende relies on it.
void TFicheConseils::DisposerLegende() {
  PlacesLegende.clear();
  LargeurLegende = HauteurLegende = 0;
  if (!LegendeVisible()) return;
  const auto& lignes = LegendeFicheConseils();
  constexpr int image = 12;
  // The width: the widest line that does not wrap, its picture included, + 6.
  for (const TLigneLegendeFicheConseils& l : lignes) {
    if (l.Renvoi) continue;
    const QFontMetrics m(fcPoliceLegende(l.Titre));
    // A text of 100 pixels gives 6 + 12 + 3 + 100 + 6 = 127 with its picture before it, 6 + 100 +
    // 3 + 12 + 6 = 127 with it after, and 112 without a picture.
    const int gauche = l.Avant ? 6 + image + 3 : 6;
    const int apres = !l.Avant && l.Image != TImageLegende::Aucune ? 3 + image : 0;
    LargeurLegende = std::max(LargeurLegende, gauche + m.horizontalAdvance(QString::fromStdString(TraduireOuCle(l.Cle))) + apres + 6);
  }
  int y = 0;
  for (const TLigneLegendeFicheConseils& l : lignes) {
    y += l.Ecart;
    const QFontMetrics m(fcPoliceLegende(l.Titre));
    const int gauche = l.Avant ? 6 + image + 3 : 6;
    const QString texte = QString::fromStdString(TraduireOuCle(l.Cle));
    // A wrapping line takes what is left between its start and the right margin: in a legend 127
    // wide, with a picture before it, 127 - 21 - 6 = 100. The 1000 given to boundingRect is just a
    // height large enough not to limit it.
    const int largeur = l.Renvoi ? LargeurLegende - gauche - 6 : m.horizontalAdvance(texte);
    const int hauteur =
        l.Renvoi ? m.boundingRect(QRect(0, 0, largeur, 1000), Qt::TextWordWrap, texte).height() : m.height();
    TPlaceLegende place{QRect(gauche, y, largeur, hauteur), {}};
    if (l.Image != TImageLegende::Aucune)
      place.Image = l.Avant ? QRect(6, y + (l.Renvoi ? 1 : (hauteur - image) / 2), image, image)
                            : QRect(gauche + largeur + 3, y + (hauteur - image) / 2, image, image);
    // One place for each line, even without a picture: paintEvent pairs places and lines by their
    // index.
    PlacesLegende.push_back(place);
    y += hauteur;
  }
  HauteurLegende = y;
}

QRect TFicheConseils::RectangleLegende() const {
  // Empty when the legend is hidden; Disposer and paintEvent test for this. Otherwise it starts 5
  // pixels right of the wider of the list and the head, level with the top of the head.
  if (PlacesLegende.empty()) return {};
  return {fcGauche + std::max(Largeurs.Liste, Largeurs.Entete) + 5, HautListes - fcHauteurEntete - 3, LargeurLegende,
          HauteurLegende};
}

void TFicheConseils::BasculerLegende() {
  // The card is resized while hidden, to spare the user the intermediate sizes, and is shown again
  // only if it was visible before. The flag changes before Disposer, whose layout depends on it.
  const bool visible = isVisible();
  hide();
  LegendeDemandee = !LegendeDemandee;
  BtnLegende->SetEnfonce(LegendeDemandee);
  BtnLegende->setToolTip(
      QString::fromStdString(TraduireOuCle(LegendeDemandee ? "FicRbCnsMasquerLegende" : "FicRbCnsMontrerLegende")));
  Disposer();
  if (visible) show();
  update();
}

TRect TFicheConseils::RectangleLigne(std::uint8_t rubrique, std::uint32_t ligne) const {
  // No section has a height before the first Disposer, so the rectangle is then empty and no click
  // can fall in it. The row number is not checked against the section's size.
  if (rubrique >= HautRubriques.size()) return {};
  // With a section starting at 100, row 2 goes from 130 to 145; the bottom is excluded and is the
  // next row's top.
  const int haut = HautRubriques[rubrique] + static_cast<int>(ligne) * fcHauteurLigne;
  return {fcGauche, haut, fcGauche + Largeurs.Liste, haut + fcHauteurLigne};
}

// The order matters: the widths need the legend's width, the buttons need the card's final width,
// and RectangleLegende needs both Largeurs and HautListes. It must run again after a change in
// contents, or the rows painted and clicked would not match them.
void TFicheConseils::Disposer() {
  QFont f("Arial");
  f.setPixelSize(11);
  f.setBold(true);
  const QFontMetrics m(f);
  // The widest text over all the sections, headings included, plus 10, so that the columns line up
  // from one section to the next.
  int nom = 0;
  for (const auto& rubrique : ContenuCourant.Rubriques)
    for (const TLigneFicheConseils& l : rubrique)
      nom = std::max(nom, m.horizontalAdvance(QString::fromStdString(TexteLigneFicheConseils(Base, l, false))) + 10);
  DisposerLegende();
  Largeurs = CalculerLargeursFicheConseils(nom, m.horizontalAdvance(QString::fromStdString(EnteteCourant.DureeEtDate)),
                                           6, LargeurLegende);
  // With a font 14 pixels high this is 4 + 14 + 3 + 36 + 3 = 60. paintEvent finds the head again
  // from the bottom up: 60 - 36 - 3 = 21, which is 3 below the title.
  HautListes = fcHautTitre + m.height() + 3 + fcHauteurEntete + 3;
  HautRubriques.clear();
  int y = HautListes;
  std::array<std::uint32_t, NombreRubriquesFicheConseils> lignes{};
  for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r) {
    HautRubriques.push_back(y);
    lignes[r] = static_cast<std::uint32_t>(ContenuCourant.Rubriques[r].size());
    // One pixel separates the sections: three rows take 46. That pixel belongs to no row, so a
    // press there moves the card.
    y += static_cast<int>(lignes[r]) * fcHauteurLigne + 1;
  }
  const int minimum = HauteurMinimaleFicheConseils(lignes, fcHauteurLigne, fcHauteurEntete, HauteurLegende,
                                                    fcHautTitre + m.height(), 9);
  // Set before the buttons are placed, since their positions are computed from width(). The width
  // is fixed; the height alone is left to the user.
  setFixedWidth(Largeurs.Client + 2 * fcGauche - 34);
  IServicesFichesResponsables& services = ServicesFichesResponsables();
  const TBoutonsFicheConseils b = BoutonsFicheConseils(width(), EnvoiCourrier->width(), services.GestionCourrier(),
                                                       services.GestionSMS(),
                                                       TServicesModificationsListesKit().ConsultationSeule());
  BtnLegende->move(b.Legende, 1);
  EnvoiCourrier->move(b.Courrier, 1);
  EnvoiSMS->move(b.SMS, 1);
  EnvoiCourrier->setVisible(b.AvecCourrier);
  EnvoiSMS->setVisible(b.AvecSMS);
  EnvoiCourrier->setEnabled(b.Actifs);
  EnvoiSMS->setEnabled(b.Actifs);
  setMinimumHeight(minimum);
  const QRect legende = RectangleLegende();
  // The tallest of the minimum, the sections plus 12 and the legend. QRect::bottom is the last
  // pixel inside, so + 13 leaves the same 12 pixels below the legend.
  resize(width(), std::max({minimum, y + 12, legende.isEmpty() ? 0 : legende.bottom() + 13}));
}

// Reads everything again for the base. With a null base, or no council selected, the card stays
// hidden with empty contents.
void TFicheConseils::Actualiser(TNetBase* base) {
  hide();
  Base = base;
  ContenuCourant = {};
  if (base != nullptr && base->Contexte() != nullptr)
    ContenuCourant = ContenuDeOccupation(OccupationConseilsDeBase(*base->Contexte(), base->GetNumero()));
  EnteteCourant = EnteteFicheConseils(base, ContenuCourant, false);
  // The remembered line selected again where it now is, or forgotten when gone.
  TLigneRetenueFicheConseils retenue{Element, Rubrique, Rang};
  (void)RestaurerLigneFicheConseils(ContenuCourant, retenue);
  Element = retenue.Element;
  Rubrique = retenue.Rubrique;
  Rang = retenue.Rang;
  Disposer();
  if (!ContenuCourant.Conseils.empty()) {
    // Placed before it is shown, so that the card does not appear over the council and then jump
    // aside.
    PlacerHorsDuConseil();
    show();
  }
  update();
}

// Moves the card sideways, keeping its height on the screen, when it would cover the first
// selected council. Without a planning on display, or without a rectangle for the council, it
// stays where it is.
void TFicheConseils::PlacerHorsDuConseil() {
  TInterfaceurAffPlanningConseil* interfaceur = nullptr;
  if (ContenuCourant.Conseils.empty() || !TrouverInterfaceurAffPlanningConseil(interfaceur) || interfaceur == nullptr)
    return;
  const auto* planning = dynamic_cast<const TPlanningConseils*>(interfaceur->Grille());
  if (planning == nullptr || planning->Geometrie().PlacesParJour == 0) return;
  const QRect c = planning->RectangleConseilEcran(ContenuCourant.Conseils.front());
  if (c.isEmpty()) return;
  const QRect f = frameGeometry();
  const QScreen* ecran = planning->screen();
  // Without a screen to measure, the limit is put one card's width past the council's right edge,
  // which leaves just enough room there.
  const int largeurEcran = ecran != nullptr ? ecran->geometry().right() + 1 : c.right() + 1 + f.width();
  // QRect's right and bottom are the last pixels inside, whereas these rectangles exclude theirs;
  // hence the + 1 on each.
  const std::optional<int> gauche = GaucheHorsDuConseil({f.left(), f.top(), f.right() + 1, f.bottom() + 1},
                                                        {c.left(), c.top(), c.right() + 1, c.bottom() + 1}, largeurEcran);
  if (gauche) move(*gauche, y());
}

// A row has three columns: 18 pixels for the marker, the name, then 41 for the count or the
// reasons. Cliquer and mousePressEvent test the same 18 pixels, so the two must change together.
void TFicheConseils::paintEvent(QPaintEvent* e) {
  TBVSkinFormRubrique::paintEvent(e);
  QPainter p(this);
  QFont titre("Arial");
  titre.setPixelSize(11);
  titre.setBold(true);
  p.setFont(titre);
  p.setPen(Qt::black);
  p.drawText(QPoint(fcGauche, fcHautTitre + QFontMetrics(titre).ascent()), QString::fromStdString(EnteteCourant.Titre));
  // The head: the duration (and the date and time of a placed council) in white.
  const QRect tete(fcGauche, HautListes - fcHauteurEntete - 3, Largeurs.Liste, fcHauteurEntete);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0x60, 0x90));
  p.drawRoundedRect(tete, 8, 8);
  QFont normal = titre;
  normal.setBold(false);
  p.setFont(normal);
  p.setPen(Qt::white);
  p.drawText(tete.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(EnteteCourant.DureeEtDate));
  const QImage plus = ImageParNom("+AjoutItem");
  for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r) {
    const auto& lignes = ContenuCourant.Rubriques[r];
    for (std::uint32_t i = 0; i < lignes.size(); ++i) {
      const TLigneFicheConseils& l = lignes[i];
      const TRect c = RectangleLigne(r, i);
      const QRect q(c.Left, c.Top, c.Largeur(), c.Hauteur());
      p.setPen(QColor(0xC0, 0xC0, 0xC0));
      // The section is compared as well as the element, so the same number in another section is
      // not highlighted too.
      const bool retenue = !l.EnTete() && l.Rubrique == Rubrique && l.Element == Element;
      p.setBrush(l.EnTete() ? QColor(0xE8, 0xEE, 0xF6) : retenue ? QColor(0xCC, 0xDD, 0xFF) : QColor(Qt::white));
      // A one-pixel outline is drawn one pixel beyond the rectangle's width and height; the - 1
      // keeps it inside the row.
      p.drawRect(q.adjusted(0, 0, -1, -1));
      const QRect marqueur(q.left(), q.top(), 18, q.height());
      if (l.EnTete()) {
        if (PlusVisible(r, ContenuCourant.NombreElements(r))) {
          if (!plus.isNull()) p.drawImage(marqueur.left() + 1, marqueur.top() + (q.height() - plus.height()) / 2, plus);
          else {
            p.setPen(Qt::darkGreen);
            p.drawText(marqueur, Qt::AlignCenter, QStringLiteral("+"));
          }
        }
      } else {
        const TMarqueurLigne m = MarqueurLigne(l);
        if (m.FondGris) p.fillRect(marqueur.adjusted(1, 1, -1, -1), fcCouleur(CouleurFondMarqueur));
        if (m.Image != TImageMarqueur::Aucune) {
          p.setPen(Qt::NoPen);
          p.setBrush(m.Image == TImageMarqueur::PointBleu ? QColor(0x20, 0x50, 0xD0) : QColor(0x90, 0x90, 0x90));
          p.drawEllipse(QPoint(marqueur.right() - 6, marqueur.center().y()), 4, 4);
        }
      }
      QFont f = normal;
      f.setBold(!l.EnTete());
      p.setFont(f);
      // Under a council being placed: why the element is busy at that place.
      const std::optional<std::uint8_t> d = DiagnosticLigne(l, Diagnostic);
      // Without a place under test, or without a colour for the reason, the name stays black.
      const std::optional<std::uint32_t> couleur = d ? CouleurNomLigne(l.Obligatoire != 0, *d) : std::nullopt;
      p.setPen(couleur ? fcCouleur(*couleur) : QColor(Qt::black));
      QRect nom(q.left() + 18 + 5, q.top(), Largeurs.Nom - 5, q.height());
      if (d && (*d & OccAutreConseilVerrouille) != 0) {
        // The small red lock at the name's right.
        fcImage(p, "VerrouRougePetit", QRect(q.left() + 18 + Largeurs.Nom - 12, q.top() + 3, 9, 9), QColor(0xCC, 0, 0));
        // Shortens the name so that it does not run under the lock: the lock starts 12 pixels
        // before the column's end, the name stops 14 before it.
        nom.setRight(nom.right() - 14);
      }
      p.drawText(nom, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(TexteLigneFicheConseils(Base, l, false)));
      p.setPen(Qt::black);
      // A heading shows its number of elements. An element shows the reasons for its being busy
      // while a place is tested, and otherwise how many of the selected councils it is in, when
      // that is worth showing.
      QRect compte(q.left() + 18 + Largeurs.Nom, q.top(), 41, q.height());
      if (l.EnTete()) {
        p.drawText(compte, Qt::AlignCenter, QString::number(ContenuCourant.NombreElements(r)));
      } else if (d) {
        // Each sign takes its space from the column before the next is placed: the dot from the
        // left, the course from the right, and the red bar in the middle of what remains. Counting
        // from the column's left edge, the dot leaves 11 to 37, the course takes 28 to 36 and
        // leaves 11 to 26, and the bar is centred on 18.
        if ((*d & OccObligatoireAilleurs) != 0) {
          fcImage(p, "PointBleu", QRect(compte.left() + 1, compte.center().y() - 4, 9, 9), QColor(0x20, 0x50, 0xD0));
          compte.setLeft(compte.left() + 11);
        }
        compte.setRight(compte.right() - 3);
        if ((*d & OccCoursGenant) != 0) {
          fcImage(p, "CoursPrioritairePetit", QRect(compte.right() - 9, compte.center().y() - 4, 9, 9), QColor(0xE0, 0x80, 0));
          compte.setRight(compte.right() - 11);
        }
        if ((*d & OccIndisponible) != 0) {
          // The base's own colour for unavailability when its context can be read, otherwise plain
          // red.
          const std::uint32_t rouge = Base != nullptr && Base->Contexte() != nullptr ? CouleurTypeDispoRouge(*Base->Contexte()) : 0x0000FF;
          p.fillRect(QRect(compte.center().x() - 5, q.top() + 2, 10, q.height() - 4), fcCouleur(rouge));
        }
      } else if (PresenceAffichee(ContenuCourant.Conseils.size(), false)) {
        p.drawText(compte, Qt::AlignCenter, QString::number(l.Presence));
      }
    }
  }
  // The legend beside the sections.
  const QRect legende = RectangleLegende();
  const auto& lignesLegende = LegendeFicheConseils();
  // Bounded by both lists, as the places date from the last Disposer; an empty rectangle stops the
  // loop before it starts.
  for (std::size_t i = 0; !legende.isEmpty() && i < PlacesLegende.size() && i < lignesLegende.size(); ++i) {
    const TLigneLegendeFicheConseils& l = lignesLegende[i];
    const QRect t = PlacesLegende[i].Texte.translated(legende.topLeft());
    if (l.Separateur) {
      p.setPen(QColor(0xA0, 0xA0, 0xA0));
      // The line runs through the middle of the gap above the text: with a gap of 8, it is 4
      // pixels above.
      p.drawLine(legende.left() + 6, t.top() - l.Ecart / 2, legende.right() - 6, t.top() - l.Ecart / 2);
    }
    p.setFont(fcPoliceLegende(l.Titre));
    // 0 means that the line has no colour of its own.
    p.setPen(l.Couleur != 0 ? fcCouleur(l.Couleur) : QColor(Qt::black));
    p.drawText(t, (l.Renvoi ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::AlignLeft | Qt::AlignTop,
               QString::fromStdString(TraduireOuCle(l.Cle)));
    const QRect im = PlacesLegende[i].Image.translated(legende.topLeft());
    switch (l.Image) {
      case TImageLegende::Aucune: break;
      case TImageLegende::PointBleuEnRelief: fcImage(p, "PointBleuEnRelief", im, QColor(0x20, 0x50, 0xD0)); break;
      case TImageLegende::PointBleu: fcImage(p, "PointBleu", im.adjusted(1, 1, -1, -1), QColor(0x20, 0x50, 0xD0)); break;
      case TImageLegende::CoursPrioritaire: fcImage(p, "CoursPrioritairePetit", im, QColor(0xE0, 0x80, 0)); break;
      case TImageLegende::Verrou: fcImage(p, "VerrouRougePetit", im, QColor(0xCC, 0, 0)); break;
      case TImageLegende::CarreRouge: p.fillRect(im, fcCouleur(204)); break;
    }
  }
}

// Finds the row under the point, retains it, then acts according to the column and the kind of
// click. The search ends at the first row found, and a point outside the rows changes nothing.
void TFicheConseils::Cliquer(int x, int y, bool doubleClic) {
  for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r)
    for (std::uint32_t i = 0; i < ContenuCourant.Rubriques[r].size(); ++i) {
      const TRect c = RectangleLigne(r, i);
      if (!c.Contient(x, y)) continue;
      // A copy and not a reference: carrying out the request refreshes the card, which replaces
      // the rows of ContenuCourant.
      const TLigneFicheConseils l = ContenuCourant.Rubriques[r][i];
      const int colonne = x - c.Left < 18 ? 0 : 1;
      const bool consultation = Base == nullptr || TServicesModificationsListesKit().ConsultationSeule();
      const TRequeteFicheConseils requete =
          RequeteEdition(r, colonne, l.EnTete(), ContenuCourant.Conseils.size(), consultation);
      // The row is retained before any request runs, so it is selected even when nothing may be
      // edited, and the refresh that follows a change finds it again.
      Rubrique = r;
      Element = l.Element;
      Rang = l.EnTete() ? 0 : RangLigneFicheConseils(ContenuCourant, r, i);
      update();
      // A single click on an element's name only selects it; a double click replaces it.
      if (!l.EnTete() && colonne != 0 && !doubleClic) return;
      TServicesFicheKit services(Base);
      if (requete == TRequeteFicheConseils::BasculerObligatoire) {
        // A main teacher already mandatory stays so.
        if (r == RFC_ProfPrincipal && l.Obligatoire != 0) return;
        (void)BasculerProfesseurObligatoire(Base, ContenuCourant.Conseils, l.Element, l.Obligatoire != 0, services);
      } else if (requete == TRequeteFicheConseils::Editer) {
        // The element to be replaced; 0 adds without removing any.
        std::uint32_t remplace = l.Element;
        // Adding a room to a single council that has one replaces it.
        if (r == RFC_Salle && remplace == 0 && ContenuCourant.Conseils.size() == 1 &&
            ContenuCourant.Rubriques[RFC_Salle].size() > 1)
          remplace = ContenuCourant.Rubriques[RFC_Salle][1].Element;
        // A council takes one president and one room, and one teacher takes another's place; from
        // the heading, though, several teachers can be added at once.
        const bool unSeul = r == RFC_President || r == RFC_Salle || (r == RFC_Professeurs && remplace != 0);
        std::vector<std::uint32_t> choisis;
        // The chooser and the change both work on this copy, so the councils stay those shown at
        // the click even if the card is refreshed in the meantime.
        const TContenuFicheConseils contenu = ContenuCourant;
        if (Choisir && Choisir(Base, contenu, r, unSeul, choisis))
          (void)ModifierRubriqueConseils(Base, contenu.Conseils, r, remplace, choisis, services);
      }
      update();
      return;
    }
}

// Shared by the Delete key and by a drop off the card. Removal is a replacement by an empty list;
// with a heading retained (element 0) there is nothing to remove.
void TFicheConseils::RetirerElement() {
  if (Base == nullptr || Element == 0 || !RetraitPermis(Rubrique, TServicesModificationsListesKit().ConsultationSeule()))
    return;
  TServicesFicheKit services(Base);
  const TContenuFicheConseils contenu = ContenuCourant;
  (void)ModifierRubriqueConseils(Base, contenu.Conseils, Rubrique, Element, {}, services);
}

// Qt sends the second press of a double click here and not to mousePressEvent. On a name, the
// first press has therefore only selected the row, and this one opens the chooser.
void TFicheConseils::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  Cliquer(p.x(), p.y(), true);
}

void TFicheConseils::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Delete) {
    RetirerElement();
    return;
  }
  TBVSkinFormRubrique::keyPressEvent(e);
}

// A press on a section goes to Cliquer. Anywhere else it moves or resizes the window, which has no
// title bar or frame of its own to do so.
void TFicheConseils::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r)
    if (!ContenuCourant.Rubriques[r].empty()) {
      const TRect debut = RectangleLigne(r, 0);
      const TRect fin = RectangleLigne(r, static_cast<std::uint32_t>(ContenuCourant.Rubriques[r].size() - 1));
      if (p.y() >= debut.Top && p.y() < fin.Bottom && p.x() >= debut.Left && p.x() < debut.Right) {
        Cliquer(p.x(), p.y(), false);
        // An element's name pressed may be dragged off the card.
        const TRect ligne = RectangleLigne(Rubrique, 0);
        // Element is the one Cliquer has just retained: 0 for a heading, which cannot be dragged.
        // Row 0 serves for its left edge, the same for all the rows. The drag itself waits for the
        // mouse to move far enough.
        if (Element != 0 && p.x() - ligne.Left >= 18) DepartGlisser = p;
        return;
      }
    }
  const int code = CodeHitFicheCours(p.x(), p.y(), height(), TRect{});
  // There is no handle before the native window exists. Moving and sizing are handed to the
  // system, by the top and bottom edges alone as the width is fixed.
  if (QWindow* w = windowHandle()) {
    if (code == HitFicheBas) w->startSystemResize(Qt::BottomEdge);
    else if (code == HitFicheHaut) w->startSystemResize(Qt::TopEdge);
    else w->startSystemMove();
  }
}

TZoneFantome TFicheConseils::ZoneSous(const QPoint& global) const {
  // The card is tested first because it may lie over a grid; a drop on it cancels the drag.
  if (frameGeometry().contains(global)) return TZoneFantome::Fiche;
  // widgetAt gives the innermost widget, often a child of the grid, so its parents are searched
  // too. Outside the application it gives null and the loop does not run.
  for (QWidget* w = QApplication::widgetAt(global); w != nullptr; w = w->parentWidget())
    if (dynamic_cast<TCustomGrilleZoom*>(w) != nullptr) return TZoneFantome::Grille;
  return TZoneFantome::Ailleurs;
}

void TFicheConseils::mouseMoveEvent(QMouseEvent* e) {
  const bool consultation = TServicesModificationsListesKit().ConsultationSeule();
  if (!DepartGlisser || !(e->buttons() & Qt::LeftButton) || consultation) return TBVSkinFormRubrique::mouseMoveEvent(e);
  if (Fantome == nullptr) {
    // Below the system's drag distance the movement is still taken for a click, and no ghost is
    // made.
    if ((e->position().toPoint() - *DepartGlisser).manhattanLength() < QApplication::startDragDistance()) return;
    TLigneFicheConseils ligne{.Element = Element, .Rubrique = Rubrique};
    Fantome = new QLabel(QString::fromStdString(TexteLigneFicheConseils(Base, ligne, false)), this,
                         Qt::ToolTip | Qt::FramelessWindowHint);
    Fantome->setObjectName("FantomeFicheConseils");
    Fantome->setAutoFillBackground(true);
    Fantome->setMargin(3);
    Fantome->setFont(font());
  }
  const QPoint global = e->globalPosition().toPoint();
  QPalette pal = Fantome->palette();
  // The colour comes from the same rule as the drop in mouseReleaseEvent, so the ghost shows
  // beforehand whether letting go will remove the element.
  pal.setColor(QPalette::Window, fcCouleur(FantomeFicheConseils(Rubrique, ZoneSous(global), consultation).Fond));
  pal.setColor(QPalette::WindowText, Qt::white);
  Fantome->setPalette(pal);
  Fantome->adjustSize();
  // The offset keeps the ghost away from the pointer; directly under it, widgetAt would find the
  // ghost instead of the grid.
  Fantome->move(global + QPoint(12, 4));
  Fantome->show();
}

void TFicheConseils::mouseReleaseEvent(QMouseEvent* e) {
  // Reset on every release, so that a plain click does not leave a drag ready to start at the next
  // press.
  DepartGlisser.reset();
  if (Fantome == nullptr) return TBVSkinFormRubrique::mouseReleaseEvent(e);
  // Removed before the element is, since the removal may ask questions and hide the card. A null
  // Fantome also means that no drag is in progress.
  delete Fantome;
  Fantome = nullptr;
  // Dropped off the card (not on a timetable grid): the element leaves the selected councils.
  if (FantomeFicheConseils(Rubrique, ZoneSous(e->globalPosition().toPoint()),
                           TServicesModificationsListesKit().ConsultationSeule())
          .Retire)
    RetirerElement();
}

TFicheConseils& FicheConseilsApplication() {
  if (!fcFiche) fcFiche = std::make_unique<TFicheConseils>();
  return *fcFiche;
}

void ActualiserFicheConseils(TNetBase* base) { FicheConseilsApplication().Actualiser(base); }

// The place affects just the colours and signs of the rows, so a repaint is enough; nothing is
// painted again while the place stays the same.
void TFicheConseils::DefinirPlaceDiagnostic(std::optional<std::uint32_t> place) {
  if (place == Diagnostic) return;
  Diagnostic = place;
  update();
}

// Lighter than Actualiser: the contents are read again, but the card is neither hidden, laid out
// nor moved, so it can follow a council while it is being placed. The title, the duration and the
// row positions remain those of the last Actualiser.
void TFicheConseils::Redessiner(std::optional<std::uint32_t> place) {
  if (Base != nullptr && Base->Contexte() != nullptr)
    ContenuCourant = ContenuDeOccupation(OccupationConseilsDeBase(*Base->Contexte(), Base->GetNumero()));
  Diagnostic = place;
  update();
}

void RedessinerFicheConseils(TNetBase* base, std::optional<std::uint32_t> place) {
  // A card left on another base (or none yet) is not read: its base may be gone.
  if (fcFiche && base != nullptr && fcFiche->BaseFiche() == base) fcFiche->Redessiner(place);
}

void CacherFicheConseils() {
  // Does not go through FicheConseilsApplication, which would create a card merely to hide it.
  if (fcFiche) fcFiche->hide();
}

// The other functions here test for a missing card or create it again, so a later call starts with
// a new one that has no retained row.
void DetruireFicheConseils() { fcFiche.reset(); }

}  // namespace brevanor
