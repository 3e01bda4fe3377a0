/*
 * Replaces the classes of the timetable base with those of the forecast, turning their services
 * into preparation services with courses and alignments. RecupererClassesEtServicesPrevisionnels
 * asks for confirmation, then runs TRecuperation inside one transaction. Its steps depend on each
 * other: classes and services come first and record their new numbers, structures then use these
 * to build alignments and note the durations they leave over, and a last pass splits those. A
 * required order that fails throws TRefusRecuperation, which abandons the transaction and becomes
 * the report's error, while a refused class or service is only listed as skipped.
 */
#include "forecast/preparation/RecuperationClassesPrev.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/LiensPersonnes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/CouleursAlignements.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/GenresDureePrevision.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"
#include "model/forecast/RelationsServiceMatiereMEF.h"
#include "model/forecast/RelationsServicesClassePrev.h"
#include "model/forecast/RelationsServicesPrevisionnels.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/RoutinesServicesPrevisionnels.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Horloge.h"

namespace brevanor {

namespace {

// A refused order: the transfer stops and is rolled back with the order's message.
struct TRefusRecuperation : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Serves for one run: the maps and lists start empty and are filled from step to step. It keeps
// references to the callback and the report, so both must outlive it.
class TRecuperation {
 public:
  TRecuperation(TNetBase* base, const TEtapeRecuperation& etape, TRapportRecuperationClasses& rapport)
      : Base(base), Etape(etape), Rapport(rapport) {}

  // The order is fixed: TransfererStructures looks up the numbers stored by TransfererClasses, and
  // ScinderDureesRestantes works through the lists that TransfererStructures leaves.
  void Executer() {
    Vider();
    TransfererClasses();
    TransfererStructures();
    ScinderDureesRestantes();
    Dater();
  }

 private:
  void Signaler(const char* etape) {
    // The progress callback is optional; an empty one is skipped.
    if (Etape) Etape(etape);
  }
  // The result of an order that must succeed; a refusal stops the transfer.
  void Exiger(bool fait, const char* quoi) {
    // The text is taken before the result is released. It is the order's message, else its
    // detailed text, else `quoi`, which is also what remains when the call was not given R to
    // fill.
    std::string message;
    if (R != nullptr) {
      if (!fait) message = R->Message();
      if (!fait && message.empty()) message = R->EnTexteDetaille(0, false);
      Liberer(R);
      R = nullptr;
    }
    if (!fait) throw TRefusRecuperation(message.empty() ? std::string(quoi) : message);
  }
  // The result of a creation that may be refused: the caller skips what it was for.
  bool Accepter(bool fait) {
    // The refusal's text is dropped, so the caller must record in the report what it skips. R goes
    // back to null for the next order.
    if (R != nullptr) Liberer(R);
    R = nullptr;
    return fait;
  }

  // The timetable base emptied: first the week-by-week changes of the whole year (every
  // replacement, cancelled and study-hall course taken off its weeks, every cancellation
  // cleared, whichever course it stands for), then its courses, its class councils and its
  // classes.
  void Vider() {
    if (SupprimerModificationsHebdomadaires(Base) == ResultatAdaptation::LectureSeule)
      throw TRefusRecuperation(TraduireOuCle("NetBase_RS_BaseLectureSeule"));
    Signaler("substitutions");
    if (TNetGenre* cours = TCours::Table(Base)) {
      // The numbers are listed before the first deletion, so the loop does not walk an index it is
      // changing. A course that can no longer be read when its turn comes is passed over, as are
      // child courses and those with a non-zero StatutCours.
      for (const std::uint32_t n : NumerosSelonIndex(cours, 0)) {
        TypeCours c;
        if (!TypeQo::LireArticle(cours->Curseur(), n, &c) || c.StatutCours != 0 || c.Parente == PC_CoursFils) continue;
        // The weekly layer comes off before the course itself is deleted, while the course still
        // exists to be worked on.
        Exiger(operationscours::RetirerCoucheHebdomadaire(Base, n), "RetirerCoucheHebdomadaire");
        Exiger(operationscours::Supprimer(Base, n), "SupprimerCours");
      }
    }
    Signaler("cours");
    // A base whose genre table has no such entry skips this order and still goes on to the
    // classes.
    if (const TGenreTable* conseils = GenreParNom("CONSEILDECLASSE"))
      Exiger(ExecuterOrdreGenre(OrdreGenreDeBase(*conseils, Base, "TOrdreSupprimerTousLesConseilsDeClasse", 0), &R),
             "TOrdreSupprimerTousLesConseilsDeClasse");
    Signaler("conseils");
    TNetGenre* classes = TableClasse(Base);
    if (classes == nullptr) throw TRefusRecuperation("CLASSE");
    Exiger(SupprimerToutesLesClasses(classes, GestionParEleveDeBase(Base), &R, 0), "TOrdreSupprimerToutesLesClasses");
    Signaler("classes");
  }

  void TransfererClasses() {
    TNetGenre* classes = TableClasse(Base);
    // The forecast numbers are collected first and the writing starts once the walk is over;
    // returning false lets the walk continue.
    std::vector<std::uint32_t> prevues;
    (void)TClassePrev::PourChaque(Base, 0, [&prevues](std::uint32_t c) {
      prevues.push_back(c);
      return false;
    });
    for (const std::uint32_t prevue : prevues) {
      const std::string nom = TClassePrev::Nom(Base, prevue);
      if (nom.empty()) continue;  // the default forecast class
      const std::string coupe = TexteCoupe(nom, LongueurNomClasse);  // characters, not bytes
      // A refused class does not stop the transfer. Its full name, not the cut one, goes into the
      // report together with its services, fathers and children alike, since none of them will
      // have a class to go to.
      if (!Accepter(CreerClasse(classes, coupe, &R, 0))) {
        Rapport.ClassesIgnorees.push_back(nom);
        for (const std::uint32_t pere : TClassePrev::Services(Base, prevue, false))
          PourServices(pere, [&](std::uint32_t s) { Rapport.ServicesIgnores.push_back(NomService(nom, s)); });
        continue;
      }
      // Read straight after the creation, while the new class is still the table's current one.
      const std::uint32_t classe = NumeroCourantTable(classes);
      TypeClasse c;
      // The whole record is read, changed and written back, so the fields set by the creation are
      // kept. Here a non-null result means a refusal, and its message is copied before the
      // release.
      if (TypeQo::LireArticle(classes->Curseur(), classe, &c)) {
        c.EstExtraite = 1;
        if (TResultat* e = classes->Modifier(classe, &c)) {
          const std::string m = e->Message();
          Liberer(e);
          throw TRefusRecuperation(m);
        }
      }
      Exiger(ProcedureClasseParNumero(classes, classe, &R,
                                      [&](TResultatParCode** r) {
                                        // The level is changed only if the calendar was accepted;
                                        // a failure of either makes the pair fail and stops the
                                        // transfer with the message left in `r`.
                                        return ModifierCalendrierClasseCourante(classes, TCalendrier::NumeroDeRang(Base, 1), r, 0) &&
                                               ModifierNiveauClasse(classes, TClassePrev::Niveau(Base, prevue), false, r, 0);
                                      }),
             "TOrdreModifierNiveauClasse");
      Classes[prevue] = classe;
      // Must be stored before the structures are handled: the colour of an alignment is chosen
      // from the level of its service's class, looked up here by the new class number.
      Niveaux[classe] = TClassePrev::Niveau(Base, prevue);
      std::int32_t effectif = 0;
      for (const std::uint32_t mef : AutresBoutsDe(GenreRelationClassePrevMef, Base, CoteLien::Premier, prevue)) {
        Exiger(CreerLien(GenreRelationClasseMEF, Base, classe, mef, 0, &R, 0), "TOrdreCreerRelationClasseMEF");
        // The class's headcount is the sum over its links: 18 and 12 give 30.
        effectif += EffectifDeClassePrevEtMef(Base, prevue, mef);
      }
      Exiger(ProcedureClasseParNumero(classes, classe, &R,
                                      [&](TResultatParCode** r) {
                                        // A negative total is brought to 0 before the cast, as -1
                                        // would otherwise become 4294967295.
                                        return ModifierEffectifClasseCourante(
                                            classes, static_cast<std::uint32_t>(std::max(effectif, 0)), r, 0);
                                      }),
             "TOrdreModifierEffectifClasse");
      for (const std::uint32_t pere : TClassePrev::Services(Base, prevue, false))
        PourServices(pere, [&](std::uint32_t s) { TransfererService(nom, classe, s); });
      Signaler("classe");
    }
  }

  // The father, then each of its children.
  void PourServices(std::uint32_t pere, const std::function<void(std::uint32_t)>& visiter) {
    visiter(pere);
    for (const std::uint32_t fils : ServicesClassePrevFils(Base, pere)) visiter(fils);
  }

  std::string NomService(const std::string& classe, std::uint32_t service) {
    TypeServiceClassePrev s;
    const std::string matiere = TServicesClassePrev::Lire(Base, service, s) ? TMatiere::GetCode(Base, s.Matiere) : "";
    return classe + " : " + matiere;
  }

  // A service without child and switched on becomes a preparation service with its course.
  void TransfererService(const std::string& nomClasse, std::uint32_t classe, std::uint32_t prevu) {
    TypeServiceClassePrev sp;
    // A father with children is left out because its children are visited in their own right by
    // PourServices, so its hours are not counted twice.
    if (!TServicesClassePrev::Lire(Base, prevu, sp) || sp.Desactive != 0 || !ServicesClassePrevFils(Base, prevu).empty())
      return;
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(Base, s);
    // Each service transferred becomes a father here, even when it was a child in the forecast;
    // TransfererStructures later gives it children where needed.
    s.EstPere = 1;
    s.NombreDeGroupes = Positive(sp.DureeDedoublee) ? 1 : 0;
    s.Discipline = sp.Discipline;
    s.Matiere = sp.Matiere;
    s.Modalite = sp.Modalite;
    s.Effectif = static_cast<std::uint32_t>(std::max(sp.Effectif, 0));
    s.Ponderation = sp.Ponderation;
    s.ModaliteDElection = sp.ModaliteDElection;
    s.Classe = classe;
    s.DureeClasse = sp.DureeClasse;
    s.DureeDedoublee = sp.DureeDedoublee;
    s.DureeReduite = sp.DureeReduite;
    // A refusal skips this service alone. It gets no entry in Services, so a structure that
    // includes it goes on with the others.
    if (!Accepter(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &R, 0))) {
      Rapport.ServicesIgnores.push_back(NomService(nomClasse, prevu));
      return;
    }
    const std::uint32_t service = NumeroCourantGenre(GenreServicePrevisionnel, Base);
    // Taken before CreerCours and the links, which need it as the service they belong to.
    CreerCours(service, 0);
    for (const std::uint32_t relation : RelationsMatiereMefDuServiceClassePrev(Base, prevu))
      Exiger(CreerLien(GenreRelationServiceMatiereMEF, Base, service, relation, 0, &R, 0),
             "TOrdreCreerRelationServiceMatiereMEF");
    // Reached only when the course and the links were made too, since a failure there throws.
    Services[prevu] = service;
  }

  static bool Positive(double d) { return TDuree::Superieur(TDuree(d), 0.0); }
  // Any kind other than the whole class and split ones reads the reduced duration.
  static double Duree(const TypeServicePrevisionnel& s, std::uint32_t genre) {
    return genre == GenreDureeClasse ? s.DureeClasse : genre == GenreDureeDedoublee ? s.DureeDedoublee : s.DureeReduite;
  }

  // Alignment 0 stands for the course of a service on its own; otherwise the course belongs to the
  // alignment. The positions of the values are those the named order expects.
  void CreerCours(std::uint32_t service, std::uint32_t alignement) {
    TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreCoursPrevisionnel, Base, "TOrdreCreerCoursPrevisionnelPourService", 0);
    if (o == nullptr) throw TRefusRecuperation("TOrdreCreerCoursPrevisionnelPourService");
    o->SetCardinal(0, service);
    o->SetCardinal(1, alignement);
    Exiger(ExecuterCreationGenre(o, &R), "TOrdreCreerCoursPrevisionnelPourService");
  }

  // An `alignementMatiere` of 0 detaches the service from its alignment.
  void ModifierAlignementMatiere(std::uint32_t service, std::uint32_t alignementMatiere) {
    Exiger(ExecuterSurArticleGenre(GenreServicePrevisionnel, Base,
                                   "TOrdreModifierAlignementMatierePrevisionnelServicePrevisionnel", service, &R, 0,
                                   [alignementMatiere](TOrdreDBReseauModal* o) { o->SetCardinal(0, alignementMatiere); }),
           "TOrdreModifierAlignementMatierePrevisionnelServicePrevisionnel");
  }

  // A child of the service for that duration kind; its number.
  std::uint32_t CreerFils(std::uint32_t pere, const TypeServicePrevisionnel& s, std::uint32_t genre) {
    // The child carries a single duration, that of `genre`, along with the father's headcount and
    // modality. `s` must therefore be the father's record as read from the base, not a blank one.
    TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevFilsEnGroupe", 0);
    if (o == nullptr) throw TRefusRecuperation("TOrdreCreerServicePrevFilsEnGroupe");
    o->SetCardinal(0, pere);
    o->SetDuree(1, TypeDureeStockee::VersStockee(TDuree(Duree(s, genre))));
    o->SetCardinal(2, s.Effectif);
    o->SetCardinal(3, s.Modalite);
    o->SetEntier(4, static_cast<std::int32_t>(genre));
    Exiger(ExecuterCreationGenre(o, &R), "TOrdreCreerServicePrevFilsEnGroupe");
    return NumeroCourantGenre(GenreServicePrevisionnel, Base);
  }

  // Each structure of several services becomes an alignment of their children.
  void TransfererStructures() {
    TNetGenre* structures = TableDuGenre(Base, GenreStructureClassePrev);
    if (structures == nullptr) return;
    for (const std::uint32_t structure : NumerosSelonIndex(structures, 0)) {
      TypeStructureClassePrev st;
      const std::vector<std::uint32_t> prevus = ServicesDeStructureClassePrev(Base, structure);
      // A lone service has nothing to be aligned with. The kind is also checked because it serves
      // below as an index into AScinder, which has three lists.
      if (prevus.size() < 2 || !LireStructureClassePrev(Base, structure, st) || st.GenreDuree > 2) continue;
      std::vector<std::uint32_t> services;
      // A forecast service that was not transferred gives 0, which the loops below pass over.
      // Sorting and removing duplicates makes each service handled once per structure.
      for (const std::uint32_t p : prevus) services.push_back(Services.count(p) != 0 ? Services[p] : 0);
      std::sort(services.begin(), services.end());
      services.erase(std::unique(services.begin(), services.end()), services.end());
      std::uint32_t matiere = 0;
      // `premiere` is needed because `matiere` starts at 0 and could not tell a first service from
      // a differing one. Subjects 12, 12 give 12, while 12, 12, 15 give the empty subject.
      bool uneMatiere = true, premiere = true;
      for (const std::uint32_t n : services) {
        TypeServicePrevisionnel s;
        if (n == 0 || !LireServicePrevisionnel(Base, n, s)) continue;
        if (premiere) matiere = s.Matiere;
        uneMatiere = uneMatiere && s.Matiere == matiere;
        premiere = false;
      }
      if (!uneMatiere) matiere = TMatiere::NumeroVide(Base);
      const std::uint32_t genre = st.GenreDuree;
      std::uint32_t alignement = 0;
      for (const std::uint32_t n : services) {
        TypeServicePrevisionnel s;
        if (n == 0 || !LireServicePrevisionnel(Base, n, s)) continue;
        // The service's course is sought under its present alignment, or under 0 when it has none,
        // which is how TransfererService made it. That course is deleted because the children's
        // courses take its place.
        const std::uint32_t ancien =
            s.AlignementMatierePrevisionnel != 0 ? AlignementDeAlignementMatiere(Base, s.AlignementMatierePrevisionnel) : 0;
        if (const std::uint32_t cours = ChercherCoursPrevisionnel(Base, n, ancien); cours != 0)
          Exiger(ExecuterSurTableauGenre(GenreCoursPrevisionnel, Base, "TOrdreSupprimerTableauDeCoursPrevisionnels", {cours},
                                         &R, 0),
                 "TOrdreSupprimerCoursPrevisionnel");
        // Done only while the service has no child, hence before CreerFils. A service met again in
        // a second structure has children already, and filling the lists again would bring back
        // durations that were taken.
        if (ServicesPrevisionnelsFils(Base, n).empty())
          for (std::uint32_t g = 0; g < 3; ++g)
            if (Positive(Duree(s, g))) AScinder[g].push_back(n);
        // Created with the first readable service, so a structure without one leaves no empty
        // alignment behind.
        if (alignement == 0) {
          const std::uint32_t couleur = CouleurLibreAlignementPrevisionnel(Base, Niveaux[s.Classe]);
          Exiger(CreerAlignementPrevisionnel(Base, matiere, couleur, &R, 0), "TOrdreCreerAlignementPrevisionnel");
          alignement = NumeroCourantGenre(GenreAlignementPrevisionnel, Base);
        }
        // Services of the same subject share one link to the alignment; it is created only if
        // missing, then looked up again for its number.
        std::uint32_t alignementMatiere = NumeroLien(GenreAlignementMatierePrevisionnel, Base, s.Matiere, alignement);
        if (alignementMatiere == 0) {
          Exiger(CreerAlignementMatierePrevisionnel(Base, s.Matiere, alignement, &R, 0),
                 "TOrdreCreerAlignementMatierePrevisionnel");
          alignementMatiere = NumeroLien(GenreAlignementMatierePrevisionnel, Base, s.Matiere, alignement);
        }
        std::uint32_t courant = n;
        // A father does not carry the alignment itself: it is detached, and a child holding only
        // the structure's duration kind takes its place. A service that is not a father is aligned
        // directly.
        if (s.EstPere != 0) {
          ModifierAlignementMatiere(n, 0);
          courant = CreerFils(n, s, genre);
        }
        ModifierAlignementMatiere(courant, alignementMatiere);
        // The alignment has one course, made with its first service.
        if (ChercherCoursPrevisionnel(Base, 0, alignement) == 0) CreerCours(courant, alignement);
        // This kind is now covered. With 2 h whole class and 1 h split in a structure of the split
        // kind, the service entered both lists, leaves the split one here and stays in the whole
        // class one for ScinderDureesRestantes.
        std::vector<std::uint32_t>& reste = AScinder[genre];
        if (const auto i = std::find(reste.begin(), reste.end(), n); i != reste.end()) reste.erase(i);
      }
      Signaler("structure");
    }
  }

  // The durations no structure took: a child each, with its course.
  void ScinderDureesRestantes() {
    // A service can stand in several lists and then gets one child per kind left. One that
    // belonged to no structure is in none of them and keeps the course made by TransfererService.
    for (std::uint32_t genre = 0; genre < 3; ++genre)
      for (const std::uint32_t n : AScinder[genre]) {
        TypeServicePrevisionnel s;
        if (!ExisteServicePrevisionnel(Base, n) || !LireServicePrevisionnel(Base, n, s) || !Positive(Duree(s, genre)))
          continue;
        CreerCours(CreerFils(n, s, genre), 0);
      }
  }

  // Comes last, so the date is written only once the whole transfer has gone through. A base of
  // another type or without a context is left undated without failing, whereas a refused setting
  // undoes everything.
  void Dater() {
    auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
    if (zok == nullptr || Base->Contexte() == nullptr) return;
    const TResultatReglage r = SetChamp<ChampValeurPrev>(*Base->Contexte(), zok->Infos(), platform::MaintenantDateHeure());
    if (!ReglageReussi(r)) throw TRefusRecuperation(r->Message());
  }

  TNetBase* Base;
  const TEtapeRecuperation& Etape;
  TRapportRecuperationClasses& Rapport;
  // Result of the order in progress, owned here until Exiger or Accepter releases it; null between
  // two orders.
  TResultatParCode* R = nullptr;
  // Services leads from a forecast service to its preparation service, and Niveaux from a new
  // class to its level.
  std::map<std::uint32_t, std::uint32_t> Classes, Services, Niveaux;
  // By duration kind, the services whose duration still needs a child of its own.
  std::array<std::vector<std::uint32_t>, 3> AScinder;
};

}  // namespace

std::string QuestionRecuperationClasses() {
  return TraduireOuCle("WinAffServiceRecupererClasseInfos") + "\r\n" + TraduireOuCle("WinAffServiceRecupererClasseConfirmer");
}

TRapportRecuperationClasses RecupererClassesEtServicesPrevisionnels(TNetBase* base,
                                                                    const TConfirmationRecuperation& confirmer,
                                                                    const TEtapeRecuperation& etape) {
  TRapportRecuperationClasses rapport;
  // A null base, a missing callback or a no ends here with Confirmee not set, and the base has not
  // been touched.
  if (base == nullptr || !confirmer || !confirmer(QuestionRecuperationClasses())) return rapport;
  rapport.Confirmee = true;
  try {
    rapport.Faite = EssayerDansTransaction(base, [&] {
      TRecuperation(base, etape, rapport).Executer();
      return true;
    });
  } catch (const TRefusRecuperation& refus) {
    // Only refusals are turned into an error text; another exception passes on to the caller.
    rapport.Erreur = refus.what();
  }
  if (!rapport.Faite) {
    // Nothing was kept, so nothing was skipped either.
    rapport.ClassesIgnorees.clear();
    rapport.ServicesIgnores.clear();
    if (rapport.Erreur.empty()) rapport.Erreur = TraduireOuCle("WinAffServicePrevRecuperationAnnulee");
  }
  return rapport;
}

// An empty text means either that the user did not confirm or that everything was transferred with
// nothing skipped.
std::string TexteRapportRecuperationClasses(const TRapportRecuperationClasses& rapport) {
  if (!rapport.Confirmee) return {};
  if (!rapport.Faite) return TraduireOuCle("WinAffServicePrevRecuperationAnnulee") + "\r\n" + rapport.Erreur;
  std::string texte;
  const auto liste = [&texte](const char* cle, const std::vector<std::string>& noms) {
    if (noms.empty()) return;
    // The line break goes between the two lists only, so the text does not start with an empty
    // line when no class was skipped.
    if (!texte.empty()) texte += "\r\n";
    texte += TraduireOuCle(cle);
    for (const std::string& n : noms) texte += "\r\n  " + n;
  };
  liste("WinAffServicePrevRecuperationClassesIgnorees", rapport.ClassesIgnorees);
  liste("WinAffServicePrevRecuperationServicesIgnores", rapport.ServicesIgnores);
  return texte;
}

}  // namespace brevanor
