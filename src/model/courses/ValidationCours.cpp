#include "model/courses/ValidationCours.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/OrdresPlacement.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ValLibelle{"ValidationCours_RS_Libelle", "NumeroLibelle incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValParente{
    "ValidationCours_RS_Parente", "Désynchronisation entre Parente / NumeroCoursPere et les relations cours; "};
constexpr TChaineDeRessource RS_ValDuree{"ValidationCours_RS_Duree", "Durée 0 pour le cours "};
constexpr TChaineDeRessource RS_ValMatiere{"ValidationCours_RS_Matiere", "NumeroMatiere incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValDiscipline{"ValidationCours_RS_Discipline",
                                              "NumeroDiscipline incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValSite{"ValidationCours_RS_Site", "NumeroSite incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValPonderation{"ValidationCours_RS_Ponderation",
                                               "NumeroPonderation incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValAlternance{"ValidationCours_RS_Alternance",
                                              "NumeroAlternance incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValModalite{"ValidationCours_RS_Modalite", "NumeroModalite incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValCalendrier{"ValidationCours_RS_Calendrier",
                                              "NumeroCalendrier incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValEtatFils{"ValidationCours_RS_EtatFils",
                                            "Etat cours fils différent de l'état de son père "};
constexpr TChaineDeRessource RS_ValPereSansFils{"ValidationCours_RS_PereSansFils", "Cours père sans fils ("};
constexpr TChaineDeRessource RS_ValRessourcesFils{"ValidationCours_RS_RessourcesFils",
                                                  "Cours fils avec ressources pas dans le père ("};
constexpr TChaineDeRessource RS_ValPotentiel{"ValidationCours_RS_Potentiel",
                                             "DomainePotentiel incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValPlace{"ValidationCours_RS_Place", "Place < NONPLACE pour le cours non placé "};
constexpr TChaineDeRessource RS_ValDomaineNonPlace{"ValidationCours_RS_DomaineNonPlace",
                                                   "DomaineCours non vide pour le cours non placé "};
constexpr TChaineDeRessource RS_ValPeriodeQ{"ValidationCours_RS_PeriodeQ", "PeriodeQ pour le cours placé "};
constexpr TChaineDeRessource RS_ValDomaineVide{"ValidationCours_RS_DomaineVide",
                                               "DomaineCours vide pour le cours placé "};
constexpr TChaineDeRessource RS_ValDomaine{"ValidationCours_RS_Domaine",
                                           "DomaineCours incorrect pour le cours placé "};
constexpr TChaineDeRessource RS_ValSansRessource{"ValidationCours_RS_SansRessource", "Cours sans ressource "};
constexpr TChaineDeRessource RS_ValFinJournee{"ValidationCours_RS_FinJournee",
                                              "Le cours finit au dela de la fin de la journée "};
constexpr TChaineDeRessource RS_ValFinPere{"ValidationCours_RS_FinPere", "Le cours fils finit au dela de son père "};
constexpr TChaineDeRessource RS_ValPereEchec{"ValidationCours_RS_PereEchec",
                                             " cours père mis en échec et dépersonnalisé."};
constexpr TChaineDeRessource RS_ValBitInutilise{"ValidationCours_RS_BitInutilise",
                                                "Le cours fils ne peut avoir le flag C_BitRessourceInutilisee "};
constexpr TChaineDeRessource RS_ValGroupeGEP{
    "ValidationCours_RS_GroupeGEP",
    "Le cours à un seul professeur non fils n°%d a une précision de Groupe non issue des services GEP"};
constexpr TChaineDeRessource RS_ValCoEnseignement{
    "ValidationCours_RS_CoEnseignement",
    "Le cours de co-enseignement n°%d ne respecte pas les contraintes liées au co-enseignement ZOK"};
constexpr TChaineDeRessource RS_ValModeReel{"ValidationCours_RS_ModeReel",
                                            "ModeRepartitionReel incorrect pour le cours numero %d"};
constexpr TChaineDeRessource RS_ValNomsGroupe{
    "ValidationCours_RS_NomsGroupe", "Duplication du(es) nom(s) de groupe précisé(s) %s pour le cours numero %d"};
constexpr TChaineDeRessource RS_ValConseil{"ValidationCours_RS_Conseil",
                                           "Le conseil de classe n'existe pas pour le cours "};
constexpr TChaineDeRessource RS_ValPresident{"ValidationCours_RS_President",
                                             "NumeroPresident incorrect pour le cours "};
constexpr TChaineDeRessource RS_ValCoursNormal{"ValidationCours_RS_CoursNormal",
                                               "Cours normal non conforme pour le cours substitut"};
constexpr TChaineDeRessource RS_ValSubstitutNonPlace{"ValidationCours_RS_SubstitutNonPlace",
                                                     "Etat non placé pour le cours substitut"};
constexpr TChaineDeRessource RS_ValImpossible{"ValidationCours_RS_Impossible", "Correction impossible pour le cours "};

// Dump items: the number; Parente and CoursPere; DerniereModif.
constexpr std::uint64_t valNumero = 1u;
constexpr std::uint64_t valParente = valNumero | (1ull << 22) | (1ull << 23);
constexpr std::uint64_t valDerniereModif = valNumero | (1ull << 28);

constexpr std::uint8_t valGenreProfesseur = 0, valGenreGroupe = 1, valGenreClasse = 2, valGenrePartie = 3,
                       valGenreSalle = 4;

bool valPlace(const TypeCours& c) { return c.Etat >= EC_Impose && c.Etat <= EC_Pose; }

// What a broken rule becomes once its repair did not cure the course.
enum class TIssueValidation : std::uint8_t { Supprimer, Garder };

using TExtensionValidation = TEtatsParBase<IServicesValidationCours*>;
const char cleExtensionValidation = 0;

// What the base's own records answer: a resource clashes with a father course when it, or a
// resource sharing its timetable, is in the father (the councils are left to their subsystem:
// unknown).
class TServicesValidationCoursBase final : public IServicesValidationCours {
 public:
  TServicesValidationCoursBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  bool RessourceEnConflitAvecPere(std::uint32_t pere, std::uint8_t genre, std::uint32_t ressource) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    if (base == nullptr || !TCours::Existe(base, pere)) return true;
    return TRelationCoursRessource::ParcourirRessourcesApparentees(base, genre, ressource, pere, {}, true, false, true,
                                                                   false, TypeDomaineHebdomadaire::AnneeEntiere());
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};
using TExtensionValidationBase = TEtatsParBase<std::unique_ptr<TServicesValidationCoursBase>>;
const char cleExtensionValidationBase = 0;

// The services installed for the base, else the base's own.
IServicesValidationCours* valServices(TContexteApplication* contexte, std::int32_t numero) {
  if (contexte == nullptr) return nullptr;
  if (IServicesValidationCours* s = TExtensionValidation::Installe(*contexte, &cleExtensionValidation, numero)) return s;
  if (contexte->BaseExistante(numero) == nullptr) return nullptr;
  auto& propres = TExtensionValidationBase::Obtenir(*contexte, &cleExtensionValidationBase, numero);
  if (!propres) propres = std::make_unique<TServicesValidationCoursBase>(*contexte, numero);
  return propres.get();
}

// One validation of one base: its services, its flags and the message box.
class TValidationCours {
 public:
  TValidationCours(TContexteApplication* contexte, std::int32_t numeroBase, bool corriger, bool afficher)
      : Contexte(contexte),
        NumeroBase(numeroBase),
        Base(contexte != nullptr ? contexte->BaseExistante(numeroBase) : nullptr),
        Corriger(corriger),
        Afficher(afficher),
        Services(valServices(contexte, numeroBase)) {}

  bool Valide() const { return Base != nullptr && TCours::Table(Base) != nullptr; }
  bool Cours(std::uint32_t cours);
  bool Regle(std::uint32_t cours, TRegleValidationCours regle);

 private:
  TContexteApplication* Contexte;
  std::int32_t NumeroBase;
  TNetBase* Base;
  bool Corriger, Afficher;
  IServicesValidationCours* Services;

  // ---- Tools.
  TypeCours Lire(std::uint32_t cours) const {
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) c = TypeCours{};
    return c;
  }
  bool Existe(std::uint32_t cours) const { return TCours::Existe(Base, cours); }
  std::string Dump(std::uint32_t cours, std::uint64_t champs = valNumero) const {
    return TCours::DecrireArticle(Base, cours, champs);
  }
  void Message(const std::string& texte) const {
    if (Afficher) (void)AfficherMessageDonnees(Contexte, texte);
  }
  void Impossible(std::uint32_t cours) const { Message(TexteRessource(RS_ValImpossible) + Dump(cours)); }
  // The record written over the course through the modify-from-model order; a refusal
  // leaves the course as it was, which the test after the repair then finds.
  void Ecrire(std::uint32_t cours, const TypeCours& article) {
    TPossede<TOrdreModifierCoursSurModele> ordre = CreerPossede<TOrdreModifierCoursSurModele>(
        Contexte, static_cast<std::uint32_t>(NumeroBase), article, cours);
    (void)ordre->Executer();
  }
  void Modifier(std::uint32_t cours, const std::function<void(TypeCours&)>& changement) {
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) return;
    changement(c);
    Ecrire(cours, c);
  }
  // Through the base's timetable facade, locked courses included.
  void Supprimer(std::uint32_t cours) {
    if (TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*Contexte, NumeroBase)) (void)SupprimerUnCours(*edt, cours, 1);
  }
  bool Existe(const char* genre, std::uint32_t numero) const {
    TNetGenre* t = TableDuGenre(Base, genre);
    return t != nullptr && t->Curseur() != nullptr && numero != 0 && t->Existe(numero);
  }
  // A reference to a kind of a table the base has; a base without the table says nothing.
  bool ReferenceValide(const char* genre, std::uint32_t numero, bool aucunAdmis) const {
    if (aucunAdmis && numero == 0) return true;
    if (TableDuGenre(Base, genre) == nullptr) return true;
    return Existe(genre, numero);
  }
  std::uint32_t NonPlace() const { return TCours::NonPlace(Base); }
  TGrilleSemaine Grille() const { return GrilleDeBase(Base); }
  // The weeks of the course's week kind: week A the first fortnight, week B the second,
  // else every week (a base whose fortnights are not set counts every week).
  TypeDomaineHebdomadaire SemainesFrequence(std::uint8_t periode) const {
    const std::uint32_t f = periode == PS_SemaineA ? 1 : periode == PS_SemaineB ? 2 : 0;
    const TypeDomaineHebdomadaire d = DomaineFrequence(Grille(), f);
    return d.EstVide() ? TypeDomaineHebdomadaire::AnneeEntiere() : d;
  }
  // The weeks within the periods of the course's calendar; a calendar (or base) without any
  // period says nothing of them, and the weeks are kept.
  TypeDomaineHebdomadaire DansPeriodes(const TypeCours& c, const TypeDomaineHebdomadaire& d) const {
    ICalendriersEmploiDuTemps* cal = ServicesEmploiDuTemps(*Contexte, NumeroBase).Calendriers;
    if (cal == nullptr || cal->DomaineDansPeriodes(c.Calendrier, TypeDomaineHebdomadaire::AnneeEntiere()).EstVide())
      return d;
    return cal->DomaineDansPeriodes(c.Calendrier, d);
  }
  TypeDomaineHebdomadaire HorsFeries(const TypeCours& c) const { return c.DomainePotentiel - Grille().SemainesFeriees; }
  // The child's DomaineCours from its father's: empty when it is not placed.
  TypeDomaineHebdomadaire DomaineFils(const TypeCours& fils, const TypeCours& pere) const {
    if (!valPlace(fils)) return {};
    return pere.DomaineCours & SemainesFrequence(fils.Periode);
  }
  void PourChaqueFils(std::uint32_t pere, const std::function<void(std::uint32_t)>& routine) const {
    for (std::uint32_t f : TCours::GetCoursFils(Base, pere)) routine(f);
  }
  // Each child takes the father's Etat, its DomaineCours emptied when that Etat is 0 or 4.
  void FilsSuiventPere(std::uint32_t pere) {
    const TypeCours p = Lire(pere);
    PourChaqueFils(pere, [&](std::uint32_t f) {
      Modifier(f, [&](TypeCours& c) {
        c.Etat = p.Etat;
        if (!valPlace(c)) c.DomaineCours = {};
      });
    });
  }
  void FilsNonPlaces(std::uint32_t pere) {
    PourChaqueFils(pere, [&](std::uint32_t f) {
      Modifier(f, [](TypeCours& c) {
        c.Etat = EC_NonPlace;
        c.DomaineCours = {};
      });
    });
  }
  std::vector<TypeRelationCoursRessource> Relations(std::uint32_t cours) const {
    std::vector<TypeRelationCoursRessource> liste;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(Base, cours)) {
      TypeRelationCoursRessource a;
      if (TRelationCoursRessource::Lire(Base, r, a)) liste.push_back(a);
    }
    return liste;
  }
  std::uint32_t ClasseDePartie(std::uint32_t partie) const {
    IRessourcesClasses* classes = RessourcesClasses(Base);
    return classes != nullptr ? classes->ClasseDePartie(partie) : 0;
  }

  // The common pattern: the message, the repair, the test again; a course still wrong is
  // reported impossible and, as the rule says, deleted when correcting.
  bool Regle(std::uint32_t cours, const std::function<bool()>& valide, const std::string& message,
             const std::function<void()>& reparer, TIssueValidation incurable = TIssueValidation::Supprimer) {
    if (valide()) return true;
    Message(message);
    if (!Corriger) return false;
    if (reparer) reparer();
    if (!Existe(cours) || valide()) return false;
    Impossible(cours);
    if (incurable == TIssueValidation::Supprimer) Supprimer(cours);
    return false;
  }
  bool Reference(std::uint32_t cours, const TChaineDeRessource& texte, const char* genre, std::uint32_t TypeCours::*champ,
                 bool aucunAdmis, std::uint32_t remplacement) {
    return Regle(
        cours, [&] { return ReferenceValide(genre, Lire(cours).*champ, aucunAdmis); },
        TexteRessource(texte) + Dump(cours),
        [&] { Modifier(cours, [&](TypeCours& c) { c.*champ = remplacement; }); });
  }

  // ---- The rules, in their order.
  // A course still wrong after its repair is reported and kept, or deleted when asked.
  bool Parente(std::uint32_t cours, bool supprimerIncurable = false);
  bool Calendrier(std::uint32_t cours);
  bool EtatFils(std::uint32_t cours);
  bool PereSansFils(std::uint32_t cours);
  bool RessourcesFils(std::uint32_t cours);
  bool FinDeJournee(std::uint32_t cours);
  bool GroupeGEP(std::uint32_t cours);
  bool NomsGroupe(std::uint32_t cours);
  bool FilsPartagentUnPas(std::uint32_t pere) const;
  void PereEnSimple(std::uint32_t pere);
  bool PlaceNonPlace(std::uint32_t cours);
  bool Normal(std::uint32_t cours);
  bool Conseil(std::uint32_t cours);
  bool Substitut(std::uint32_t cours);
};

bool TValidationCours::Parente(std::uint32_t cours, bool supprimerIncurable) {
  const auto valide = [&] {
    const TypeCours c = Lire(cours);
    const std::uint32_t pere = CoursPereDe(Base, cours);
    const bool avecPereEtFils = pere != cours && NombreCoursFils(Base, cours) > 0;
    // A father the links give no child is the next rule's (a father without child).
    const std::uint8_t parente = ParenteDe(Base, cours);
    const bool pereSansFils = c.Parente == PC_CoursPere && parente == PC_CoursSimple;
    return (c.Parente == parente || pereSansFils) && c.CoursPere == pere && !avecPereEtFils;
  };
  if (valide()) return true;
  Message(TexteRessource(RS_ValParente) + Dump(cours, valParente));
  if (!Corriger) return false;
  Modifier(cours, [&](TypeCours& c) {
    c.Parente = ParenteDe(Base, cours);
    c.CoursPere = CoursPereDe(Base, cours);
  });
  if (!Existe(cours) || valide()) return false;
  Impossible(cours);
  if (supprimerIncurable) Supprimer(cours);
  return false;
}

// The first calendar (record order) that is the calendar of a class of the course and the
// calendar of the class of a class part of the course; else the last one examined.
bool TValidationCours::Calendrier(std::uint32_t cours) {
  if (TCalendrier::Nombre(Base) == 0) return true;
  return Regle(
      cours, [&] { return TCalendrier::Existe(Base, Lire(cours).Calendrier); },
      TexteRessource(RS_ValCalendrier) + Dump(cours), [&] {
        std::set<std::uint32_t> deClasses, deParties;
        for (const TypeRelationCoursRessource& r : Relations(cours)) {
          if (r.GenreRessource == valGenreClasse) deClasses.insert(TCalendrier::DeRessource(Base, valGenreClasse, r.Ressource));
          if (r.GenreRessource == valGenrePartie)
            deParties.insert(TCalendrier::DeRessource(Base, valGenreClasse, ClasseDePartie(r.Ressource)));
        }
        TNetGenre* t = TCalendrier::Table(Base);
        std::uint32_t choisi = 0;
        std::vector<std::uint8_t> article(t->Genre().TailleMemoire);
        std::vector<std::uint32_t> numeros;
        for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p)
          numeros.push_back(TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data()));
        std::sort(numeros.begin(), numeros.end());
        for (std::uint32_t n : numeros) {
          choisi = n;
          if (deClasses.contains(n) && deParties.contains(n)) break;
        }
        Modifier(cours, [&](TypeCours& c) { c.Calendrier = choisi; });
      });
}

bool TValidationCours::EtatFils(std::uint32_t cours) {
  const TypeCours c = Lire(cours);
  if (c.Parente != PC_CoursFils) return true;
  TypeCours pere;
  if (!TCours::Lire(Base, c.CoursPere, pere)) return true;
  return Regle(
      cours, [&] { return Lire(cours).Etat == pere.Etat; }, TexteRessource(RS_ValEtatFils) + Dump(cours), [&] {
        Modifier(cours, [&](TypeCours& f) {
          f.Etat = pere.Etat;
          f.DomaineCours = DomaineFils(f, pere);
        });
      });
}

bool TValidationCours::PereSansFils(std::uint32_t cours) {
  const auto valide = [&] { return Lire(cours).Parente != PC_CoursPere || NombreCoursFils(Base, cours) > 0; };
  if (valide()) return true;
  Message(TexteRessource(RS_ValPereSansFils) + Dump(cours) + ")");
  if (!Corriger) return false;
  Modifier(cours, [&](TypeCours& c) {
    c.Parente = PC_CoursSimple;
    c.CoursPere = cours;
    c.Place = NonPlace();
    c.Etat = EC_EnEchec;
    c.DomaineCours = {};
    c.DansDomaine = 1;
    c.EstExtrait = 1;
    c.ModeRepartition = 0;
    c.ModeRepartitionReel = 0;
    if (c.Periode != PS_SemaineAB) c.Periode = PS_SemaineQ;
  });
  return false;
}

// A child's teacher, class or room its father lacks (a group passes; a class part passes
// when it or its class is in the father).
bool TValidationCours::RessourcesFils(std::uint32_t cours) {
  const TypeCours c = Lire(cours);
  if (c.Parente != PC_CoursFils || !Existe(c.CoursPere)) return true;
  const std::uint32_t pere = c.CoursPere;
  const auto manquante = [&](TypeRelationCoursRessource& trouvee) {
    std::set<std::pair<std::uint8_t, std::uint32_t>> duPere;
    for (const TypeRelationCoursRessource& r : Relations(pere)) duPere.insert({r.GenreRessource, r.Ressource});
    for (const TypeRelationCoursRessource& r : Relations(cours)) {
      if (r.GenreRessource == valGenreGroupe || duPere.contains({r.GenreRessource, r.Ressource})) continue;
      if (r.GenreRessource == valGenrePartie && duPere.contains({valGenreClasse, ClasseDePartie(r.Ressource)})) continue;
      if (r.GenreRessource == valGenreProfesseur || r.GenreRessource == valGenreClasse ||
          r.GenreRessource == valGenreSalle || r.GenreRessource == valGenrePartie) {
        trouvee = r;
        return true;
      }
    }
    return false;
  };
  TypeRelationCoursRessource r;
  if (!manquante(r)) return true;
  Message(TexteRessource(RS_ValRessourcesFils) + Dump(cours) + ")");
  if (!Corriger) return false;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*Contexte, NumeroBase);
  if (edt == nullptr) return false;
  if (valPlace(c)) (void)DeposerUnCours(*edt, pere, Lire(pere).DomainePotentiel, 3);
  const bool conflit = Services == nullptr || Services->RessourceEnConflitAvecPere(pere, r.GenreRessource, r.Ressource);
  // Taken off the child whatever is left to it: the repair keeps the child within its father.
  if (conflit)
    (void)ModifierRessourcesUnCours(*edt, cours, r.GenreRessource, {r.Ressource}, {}, r.DomaineRelation,
                                    ORC_SansControleFils);
  else
    (void)ModifierRessourcesUnCours(*edt, pere, r.GenreRessource, {}, {r.Ressource}, Lire(pere).DomainePotentiel);
  if (Existe(cours) && manquante(r)) Impossible(cours);
  return false;
}

bool TValidationCours::FinDeJournee(std::uint32_t cours) {
  const TypeCours c = Lire(cours);
  const std::uint32_t parJour = Grille().PasParJour;
  if (c.Parente == PC_CoursFils) {
    TypeCours pere;
    if (!TCours::Lire(Base, c.CoursPere, pere) || c.Place + c.Duree <= pere.Duree) return true;
    Message(TexteRessource(RS_ValFinPere) + Dump(cours));
    if (!Corriger) return false;
    if (c.Place < pere.Duree) {
      Modifier(cours, [&](TypeCours& f) { f.Duree = pere.Duree - f.Place; });
      return false;
    }
    Message(TexteRessource(RS_ValImpossible) + Dump(cours) + TexteRessource(RS_ValPereEchec));
    Supprimer(cours);
    return false;
  }
  const std::uint32_t place = TCours::GetPlaceDe(Base, c);
  if (place >= NonPlace() || parJour == 0 || place % parJour + c.Duree <= parJour) return true;
  Message(TexteRessource(RS_ValFinJournee) + Dump(cours));
  if (!Corriger) return false;
  Modifier(cours, [&](TypeCours& m) {
    m.Place = NonPlace();
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
  });
  return false;
}

bool TValidationCours::GroupeGEP(std::uint32_t cours) {
  const TypeCours c = Lire(cours);
  ILiensExternesCours* liens = LiensExternesCours(*Contexte, NumeroBase);
  if (c.Parente == PC_CoursFils || liens == nullptr) return true;
  const std::string nom = liens->NomGroupeServicesGEP(cours);
  std::vector<TypeRelationCoursRessource> profs;
  std::vector<std::uint32_t> numeros;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(Base, cours, valGenreProfesseur)) {
    TypeRelationCoursRessource a;
    if (TRelationCoursRessource::Lire(Base, r, a)) {
      profs.push_back(a);
      numeros.push_back(r);
    }
  }
  if (profs.size() != 1) return true;
  const std::uint32_t relation = numeros.front();
  return Regle(
      cours,
      [&] {
        const std::string precise = TRelationCoursRessource::GetNomGroupe(Base, relation);
        return precise.empty() || precise == nom;
      },
      Formater(TexteRessource(RS_ValGroupeGEP), {cours}),
      [&] {
        (void)ModifierPrecisionRelationCoursRessource(Contexte, NumeroBase, relation, MPNomGroupe, {}, 0, 0, 0);
      });
}

bool TValidationCours::NomsGroupe(std::uint32_t cours) {
  const auto doublons = [&] {
    std::map<std::string, std::uint32_t> noms;
    for (const TypeRelationCoursRessource& r : Relations(cours)) {
      const std::string n = LireTexteCourt(&r.NomGroupe);
      if (!n.empty()) ++noms[n];
    }
    std::vector<std::string> deux;
    for (const auto& [n, k] : noms)
      if (k > 1) deux.push_back(n);
    return deux;  // sorted, each once
  };
  const std::vector<std::string> noms = doublons();
  if (noms.empty()) return true;
  std::string liste;
  for (const std::string& n : noms) liste += " \"" + n + "\" ";
  Message(Formater(TexteRessource(RS_ValNomsGroupe), {liste, cours}));
  if (!Corriger) return false;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(Base, cours)) {
    const std::string n = TRelationCoursRessource::GetNomGroupe(Base, r);
    if (std::find(noms.begin(), noms.end(), n) != noms.end())
      (void)ModifierPrecisionRelationCoursRessource(Contexte, NumeroBase, r, MPNomGroupe, {}, 0, 0, 0);
  }
  if (Lire(cours).Parente == PC_CoursPere && FilsPartagentUnPas(cours)) PereEnSimple(cours);
  if (Existe(cours) && !doublons().empty()) Impossible(cours);
  return false;
}

// Two children of the father start on one step of it in weeks that meet: a table of the
// father's steps for week A and one for week B, each child marked at its place in the table
// of its week kind; a child of week kind AB or Q is in both (its weeks meet those of A and of
// B), and a child of week A never meets one of week B.
bool TValidationCours::FilsPartagentUnPas(std::uint32_t pere) const {
  const TypeCours p = Lire(pere);
  std::vector<std::uint8_t> semaineA(p.Duree, 0), semaineB(p.Duree, 0);
  for (std::uint32_t f : TCours::GetCoursFils(Base, pere)) {
    const TypeCours c = Lire(f);
    if (c.Place >= p.Duree) continue;  // outside its father: the end-of-father rule's
    if (c.Periode != PS_SemaineB && semaineA[c.Place]++ > 0) return true;
    if (c.Periode != PS_SemaineA && semaineB[c.Place]++ > 0) return true;
  }
  return false;
}

// The father made a simple course through the facade (its children deleted); when the
// conversion is refused, the father comes off its possible weeks if placed, takes week kind Q
// in place of A or B, and the conversion is tried once more.
void TValidationCours::PereEnSimple(std::uint32_t pere) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*Contexte, NumeroBase);
  if (edt == nullptr) return;
  const auto convertir = [&] {
    (void)CoursPereEnSimpleUnCours(*edt, pere, false);
    return Existe(pere) && Lire(pere).Parente != PC_CoursPere;
  };
  if (convertir()) return;
  const TypeCours c = Lire(pere);
  if (valPlace(c)) (void)DeposerUnCours(*edt, pere, c.DomainePotentiel, OD_SansControles);
  Modifier(pere, [](TypeCours& m) {
    if (m.Periode == PS_SemaineA || m.Periode == PS_SemaineB) m.Periode = PS_SemaineQ;
  });
  (void)convertir();
}

// Normal teaching: the rules from the duration on.
// 15: a course neither a child nor placed sits at NONPLACE.
bool TValidationCours::PlaceNonPlace(std::uint32_t cours) {
  return Regle(
      cours,
      [&] {
        const TypeCours c = Lire(cours);
        return c.Parente == PC_CoursFils || valPlace(c) || c.Place == NonPlace();
      },
      TexteRessource(RS_ValPlace) + Dump(cours), [&] {
        Modifier(cours, [&](TypeCours& c) {
          c.Place = NonPlace();
          c.DomaineCours = {};
        });
        FilsSuiventPere(cours);
      });
}

bool TValidationCours::Normal(std::uint32_t cours) {
  const TypeCours vide = TCours::Vide(Base);
  if (!Regle(cours, [&] { return Lire(cours).Duree != 0; }, TexteRessource(RS_ValDuree) + Dump(cours), nullptr))
    return false;
  if (!Reference(cours, RS_ValMatiere, "MATIERE", &TypeCours::Matiere, false, vide.Matiere)) return false;
  if (!Reference(cours, RS_ValDiscipline, "DISCIPLINE", &TypeCours::Discipline, false, vide.Discipline)) return false;
  if (!Reference(cours, RS_ValSite, "SITE", &TypeCours::Site, true, 0)) return false;
  if (!Reference(cours, RS_ValPonderation, "PONDERATION", &TypeCours::Ponderation, false, vide.Ponderation))
    return false;
  if (!Reference(cours, RS_ValAlternance, "ALTERNANCE", &TypeCours::Alternance, false, vide.Alternance)) return false;
  if (!Reference(cours, RS_ValModalite, "MODALITE", &TypeCours::Modalite, false, vide.Modalite)) return false;
  if (!Calendrier(cours) || !EtatFils(cours) || !PereSansFils(cours) || !RessourcesFils(cours)) return false;
  // 14: the possible weeks within the calendar's periods, a father's children with it.
  if (!Regle(
          cours,
          [&] {
            const TypeCours c = Lire(cours);
            return (c.DomainePotentiel - DansPeriodes(c, c.DomainePotentiel)).EstVide();
          },
          TexteRessource(RS_ValPotentiel) + Dump(cours), [&] {
            Modifier(cours, [&](TypeCours& c) { c.DomainePotentiel = DansPeriodes(c, c.DomainePotentiel); });
            if (Lire(cours).Parente == PC_CoursPere)
              PourChaqueFils(cours, [&](std::uint32_t f) {
                Modifier(f, [&](TypeCours& c) { c.DomainePotentiel = DansPeriodes(c, c.DomainePotentiel); });
              });
          }))
    return false;
  if (!PlaceNonPlace(cours)) return false;
  // 16: a course not placed has no placed weeks.
  if (!Regle(
          cours,
          [&] {
            const TypeCours c = Lire(cours);
            return valPlace(c) || c.DomaineCours.EstVide();
          },
          TexteRessource(RS_ValDomaineNonPlace) + Dump(cours, valDerniereModif), [&] {
            Modifier(cours, [](TypeCours& c) { c.DomaineCours = {}; });
            FilsSuiventPere(cours);
          }))
    return false;
  // 17: a placed course of week kind Q outside the holidays.
  if (!Regle(
          cours,
          [&] {
            const TypeCours c = Lire(cours);
            return !valPlace(c) || c.Parente == PC_CoursFils || c.Periode != PS_SemaineQ || HorsFeries(c).EstVide();
          },
          TexteRessource(RS_ValPeriodeQ) + Dump(cours), [&] {
            Modifier(cours, [&](TypeCours& c) {
              c.Etat = EC_NonPlace;
              c.Place = NonPlace();
              c.DomaineCours = {};
            });
            FilsNonPlaces(cours);
          }))
    return false;
  // 18: a placed course without placed weeks, repaired on the father of a child.
  if (!Regle(
          cours,
          [&] {
            const TypeCours c = Lire(cours);
            return !valPlace(c) || !c.DomaineCours.EstVide() || HorsFeries(c).EstVide();
          },
          TexteRessource(RS_ValDomaineVide) + Dump(cours), [&] {
            const TypeCours c = Lire(cours);
            const std::uint32_t cible = c.Parente == PC_CoursFils ? c.CoursPere : cours;
            if (!Existe(cible)) return;
            Modifier(cible, [&](TypeCours& m) {
              m.Place = NonPlace();
              m.Etat = EC_NonPlace;
              m.DomaineCours = {};
              if (m.Periode != PS_SemaineAB) m.Periode = PS_SemaineQ;
            });
            FilsNonPlaces(cible);
          }))
    return false;
  // 19: the placed weeks of a placed course that is not a child (a child's follow its
  // father's, rule 11).
  const auto domaineAttendu = [&](const TypeCours& c) {
    return DansPeriodes(c, c.DomainePotentiel) & SemainesFrequence(c.Periode);
  };
  if (!Regle(
          cours,
          [&] {
            const TypeCours c = Lire(cours);
            return !valPlace(c) || c.Parente == PC_CoursFils || c.DomaineCours == domaineAttendu(c);
          },
          TexteRessource(RS_ValDomaine) + Dump(cours), [&] {
            Modifier(cours, [&](TypeCours& c) { c.DomaineCours = domaineAttendu(c); });
            const TypeCours p = Lire(cours);
            if (p.Parente == PC_CoursPere)
              PourChaqueFils(cours, [&](std::uint32_t f) {
                Modifier(f, [&](TypeCours& c) { c.DomaineCours = DomaineFils(c, p); });
              });
          }))
    return false;
  // 20: a course of its own without any resource: reported only.
  {
    const std::vector<TypeRelationCoursRessource> relations = Relations(cours);
    const bool sansSemaine = std::all_of(relations.begin(), relations.end(),
                                         [](const TypeRelationCoursRessource& r) { return r.DomaineRelation.EstVide(); });
    if (ParenteDe(Base, cours) == PC_CoursSimple && sansSemaine) {
      Message(TexteRessource(RS_ValSansRessource) + Dump(cours));
      return false;
    }
  }
  if (!FinDeJournee(cours)) return false;
  // 22: a child never carries the unused-resource flag.
  if (!Regle(
          cours,
          [&] {
            const TypeCours c = Lire(cours);
            return c.Parente != PC_CoursFils || (c.InfosCours & C_BitRessourceInutilisee) == 0;
          },
          TexteRessource(RS_ValBitInutilise) + Dump(cours),
          [&] { Modifier(cours, [](TypeCours& c) { c.InfosCours &= static_cast<std::uint16_t>(~C_BitRessourceInutilisee); }); }))
    return false;
  if (!GroupeGEP(cours)) return false;
  // 24: co-teaching that its constraints no longer allow.
  if (!Regle(
          cours,
          [&] {
            const TypeCours c = Lire(cours);
            return c.CoEnseignement == 0 || TCours::SansMotifCoEnseignement(Base, cours, c.DomainePotentiel);
          },
          Formater(TexteRessource(RS_ValCoEnseignement), {cours}),
          [&] { Modifier(cours, [](TypeCours& c) { c.CoEnseignement = 0; }); }))
    return false;
  // 25: the distribution in force: "Personnalisé" for a father, none otherwise.
  if (!Regle(
          cours,
          [&] {
            const TypeCours c = Lire(cours);
            return c.Parente == PC_CoursPere ? c.ModeRepartitionReel != 0 : c.ModeRepartitionReel == 0;
          },
          Formater(TexteRessource(RS_ValModeReel), {cours}),
          [&] {
            Modifier(cours, [](TypeCours& c) {
              c.ModeRepartitionReel = c.Parente == PC_CoursPere ? 5 : 0;
              c.CoEnseignement = 0;
            });
          },
          TIssueValidation::Garder))
    return false;
  return NomsGroupe(cours);
}

bool TValidationCours::Conseil(std::uint32_t cours) {
  bool existe = true;
  if (Services != nullptr && Services->ConseilConnu(cours, existe) && !existe) {
    Message(TexteRessource(RS_ValConseil) + Dump(cours));
    if (Corriger) Supprimer(cours);
    return false;
  }
  return Reference(cours, RS_ValPresident, "PRESIDENTCONSEIL", &TypeCours::PresidentConseil, true, 0);
}

bool TValidationCours::Substitut(std::uint32_t cours) {
  ILiensSubstitut* liens = ServicesSubstituts(*Contexte, NumeroBase).Liens;
  const auto conforme = [&] {
    const std::uint32_t normal = liens != nullptr ? liens->CoursNormalDuSubstitut(cours) : 0;
    return normal == 0 || !Existe(normal) || TCours::PlaceSurDomaineDe(Base, normal, Lire(cours).DomaineCours);
  };
  if (!Regle(cours, conforme, TexteRessource(RS_ValCoursNormal), nullptr)) return false;
  return Regle(cours, [&] { return valPlace(Lire(cours)); }, TexteRessource(RS_ValSubstitutNonPlace), nullptr);
}

bool TValidationCours::Cours(std::uint32_t cours) {
  if (!Existe(cours)) return true;
  if (!Reference(cours, RS_ValLibelle, "LIBELLECOURS", &TypeCours::LibelleCours, true, 0)) return false;
  if (!Parente(cours)) return false;
  switch (Lire(cours).StatutCours) {
    case SC_EnseignementNormal: return Normal(cours);
    case SC_ConseilDeClasse: return Conseil(cours);
    case SC_Remplacement:
    case SC_Annule:
    case SC_Permanence: return Substitut(cours);
    default: return true;
  }
}

bool TValidationCours::Regle(std::uint32_t cours, TRegleValidationCours regle) {
  if (!Existe(cours)) return true;
  switch (regle) {
    case TRegleValidationCours::Parente: return Parente(cours, true);
    case TRegleValidationCours::Conseil: return Lire(cours).StatutCours != SC_ConseilDeClasse || Conseil(cours);
    case TRegleValidationCours::NonPlace:
      return Lire(cours).StatutCours != SC_EnseignementNormal || PlaceNonPlace(cours);
    case TRegleValidationCours::GroupeGEP:
      return Lire(cours).StatutCours != SC_EnseignementNormal || GroupeGEP(cours);
    case TRegleValidationCours::EtatSubstitut: {
      const std::uint8_t statut = Lire(cours).StatutCours;
      if (statut != SC_Remplacement && statut != SC_Annule && statut != SC_Permanence) return true;
      return Regle(cours, [&] { return valPlace(Lire(cours)); }, TexteRessource(RS_ValSubstitutNonPlace), nullptr);
    }
  }
  return true;
}

}  // namespace

bool VerifierRegleCours(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t cours,
                        TRegleValidationCours regle, bool corriger, bool afficher) {
  TValidationCours v(contexte, numeroBase, corriger, afficher);
  return !v.Valide() || v.Regle(cours, regle);
}

void InstallerServicesValidationCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                      IServicesValidationCours* services) {
  TExtensionValidation::Obtenir(contexte, &cleExtensionValidation, numeroBase) = services;
}

bool VerifierCours(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t cours, bool corriger,
                   bool afficher) {
  TValidationCours v(contexte, numeroBase, corriger, afficher);
  return !v.Valide() || v.Cours(cours);
}

bool VerifierTableCours(TContexteApplication* contexte, std::int32_t numeroBase, bool corriger, bool afficher) {
  TValidationCours v(contexte, numeroBase, corriger, afficher);
  if (!v.Valide()) return true;
  TNetBase* base = contexte->BaseExistante(numeroBase);
  TNetGenre* t = TCours::Table(base);
  // The record numbers first: a course deleted on the way is skipped.
  std::vector<std::uint32_t> numeros;
  std::vector<std::uint8_t> article(t->Genre().TailleMemoire);
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p)
    numeros.push_back(TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data()));
  std::sort(numeros.begin(), numeros.end());
  bool tous = true;
  for (std::uint32_t n : numeros)
    if (!v.Cours(n)) tous = false;
  return tous;
}

bool VerifierTableCours(TNetQoZoK* table, bool corriger, bool afficher) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  return base == nullptr || VerifierTableCours(base->Contexte(), base->GetNumero(), corriger, afficher);
}

}  // namespace brevanor
