#include "ui/resources/models/CommandesClasses.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/TableGenre.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "ui/resources/models/CalendrierClasses.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor {

namespace {

// The sort columns the changes re-sort.
constexpr std::uint8_t cmdclColonnesContraintes[] = {ColClasseMh, ColClasseJEG, ColClasseDJT, ColClasseTravDemi};

TNetBase* cmdclBase(TContexteCommandesClasses& k) { return k.Listes != nullptr ? k.Listes->Base : nullptr; }

bool cmdclPret(TContexteCommandesClasses& k) {
  return k.Listes != nullptr && k.Classes != nullptr && !ConsultationSeuleListes(*k.Listes);
}

std::string cmdclSansBlancs(const std::string& texte) {
  std::size_t d = 0, f = texte.size();
  while (d < f && std::isspace(static_cast<unsigned char>(texte[d]))) ++d;
  while (f > d && std::isspace(static_cast<unsigned char>(texte[f - 1]))) --f;
  return texte.substr(d, f - d);
}

void cmdclReTri(TContexteCommandesClasses& k, std::uint8_t colonne) {
  if (k.Classes->Reglages.CritereTriClasses == colonne) k.Classes->Reglages.ReTriClassesAFaire = 1;
}

// The row of a cell when the handler takes it: not in the new-element state (unless the
// handler takes it), of a kind the handler handles, in the current period.
bool cmdclLigne(TContexteCommandesClasses& k, const TCelluleClasse& c, bool classe, bool partie, TLigneValeurClasse& l) {
  if (!cmdclPret(k) || (c.EtatListe & EtatListeNouvelElement) != 0 || c.Element == 0 || EstElementNiveau(c.Element))
    return false;
  TGenreListeClasses& g = k.Classes->ContenuListeClasses.Genre;
  l = g.LigneValeur(c.Element);
  const bool accepte = l.Genre == LigneClasse ? classe : l.Genre == LignePartie ? partie : false;
  if (!accepte || !g.DansPeriode(c.Element)) return false;
  return l.Genre == LigneClasse ? TAccesClasses::Existe(l.Base, l.Classe) : TAccesPartiesDeClasse::Existe(l.Base, l.Partie);
}

TReponseCelluleClasse cmdclFait(bool modifiee, bool suite = false) { return {false, modifiee, suite}; }

// One order through a class procedure on class N, its position kept.
bool cmdclSurClasse(TNetBase* base, std::uint32_t classe, const std::function<bool(TNetGenre*, TResultatParCode**)>& f) {
  TNetGenre* table = TAccesClasses::Table(base);
  if (table == nullptr) return false;
  return ProcedureClasseParNumero(table, classe, nullptr, [&](TResultatParCode** r) { return f(table, r); });
}

// A unit order of the part; false when refused.
bool cmdclOrdrePartie(TOrdreDBReseauModal* brut) {
  TPossede<TOrdreDBReseauModal> ordre(brut);
  if (!ordre) return false;
  TResultat* r = ordre->Executer();
  const bool echec = r != nullptr && r->EstErreur();
  Liberer(r);
  return !echec;
}

void cmdclErreurNom(TContexteCommandesClasses& k) {
  k.Servir().Bip();
  k.Listes->Servir().Information(k.Listes->Traduire("FicRessoNomDejaDansListe"));
}

// The classes behind the selected elements of the class display, once each.
std::vector<std::uint32_t> cmdclClassesSelectionnees(TContexteCommandesClasses& k) {
  std::vector<std::uint32_t> classes;
  for (const std::uint32_t e : k.Listes->Servir().ElementsSelectionnes(genreaffichage::Classes)) {
    TRessourceElement r;
    if (!RessourceElementAffichage(*k.Listes, genreaffichage::Classes, e, r) || r.GenrePropre != 2) continue;
    if (std::find(classes.begin(), classes.end(), r.NumeroPropre) == classes.end()) classes.push_back(r.NumeroPropre);
  }
  return classes;
}

// The class has a GEP division of another establishment than that one.
bool cmdclDivisionAutreEtablissement(TNetBase* base, std::uint32_t classe, std::uint32_t etablissement) {
  TypeClasse c;
  if (!TAccesClasses::LireArticle(base, classe, c) || c.DivisionGEP == TDivisionGEP::NumeroVide()) return false;
  return TDivisionGEP::GetEtablissement(base, c.DivisionGEP) != etablissement;
}

std::string cmdclQuestionCorrespondance(TContexteCommandesClasses& k) {
  return Formater(k.Listes->Traduire("WinAffClasseSuppressionCorrespondanceSurModifEtab"),
                  {k.Servir().NomBaseAdministrative()});
}

bool cmdclActualiserSiProfPrincipal(TContexteCommandesClasses& k) {
  IServicesCommandesClasses& s = k.Servir();
  const bool equipe = s.EstAffichageCourant("ZOK", "CLA", "EQUIPEP") || s.EstAffichageCourant("ZOKANNUEL", "CLA", "EQUIPEP");
  s.ActualiserAffichages(true, 0, equipe, false);
  return equipe;
}

}  // namespace

// ---- Services

IServicesCommandesClasses& TContexteCommandesClasses::Servir() { return Services != nullptr ? *Services : ServicesDefaut; }

bool IServicesCommandesClasses::SupprimerCorrespondancesGEP(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  if (!TAccesClasses::LireArticle(base, classe, c)) return false;
  if (c.DivisionGEP != TDivisionGEP::NumeroVide() &&
      !cmdclSurClasse(base, classe, [](TNetGenre* t, TResultatParCode** r) { return ModifierDivisionGEPClasseCourante(t, 0, r); }))
    return false;
  bool fait = true;
  (void)TRelationGroupeComposante::ParcourirGroupesDeComposante(base, 2, classe, [&](std::uint32_t, std::uint32_t groupe) {
    TypeGroupe g;
    if (!TAccesGroupes::LireArticle(base, groupe, g) || g.GroupeGEP == 0) return 0u;
    TResultat* r = LibererCorrespondanceGEP(base, 1, groupe);
    fait = r == nullptr || !r->EstErreur();
    Liberer(r);
    return fait ? 0u : groupe;
  });
  return fait;
}

bool SuiteEditionNomClasse(const TCelluleClasse& c) {
  if ((c.EtatListe & EtatListeSansSuite) != 0 || (c.Sortie & SortieEditeurEchap) != 0) return false;
  return (c.Sortie & SortieEditeurQuitte) == 0 || c.Resultat == ResultatEditionSuite;
}

std::uint32_t CalendrierNouvelleClasse(TContexteCommandesClasses& k) {
  TNetBase* base = cmdclBase(k);
  const std::uint32_t premier = TCalendrier::NumeroDeRang(base, 1);
  IServicesListeClasses& s = k.Classes->ContenuListeClasses.Genre.Servir();
  if (s.PeriodeAnneeEntiere()) return premier;
  std::uint32_t trouve = 0, nombre = 0;
  for (std::uint32_t rang = 1; rang <= TCalendrier::Nombre(base); ++rang) {
    const std::uint32_t c = TCalendrier::NumeroDeRang(base, rang);
    if (s.CalendrierDansPeriode(c) && nombre++ == 0) trouve = c;
  }
  return nombre == 1 ? trouve : premier;
}

// ---- The MEF of classes

TListeSelectionMef::TListeSelectionMef(TNetBase* base, ILiensClassesMEF& liens, std::vector<std::uint32_t> classes)
    : Liens(liens), ClassesMef(std::move(classes)) {
  std::vector<std::vector<std::uint32_t>> tenus;
  for (const std::uint32_t c : ClassesMef) {
    tenus.push_back(Liens.MEFDeClasse(c));
    std::sort(tenus.back().begin(), tenus.back().end());
  }
  (void)TMEF::PourChaque(base, 3, [&](std::uint32_t mef) {
    std::size_t n = 0;
    for (const auto& t : tenus) n += std::binary_search(t.begin(), t.end(), mef) ? 1 : 0;
    const TEtat e = n == 0 ? Aucune : n == tenus.size() ? Toutes : Certaines;
    Elements.push_back({mef, e, e});
    return false;  // on to the next one
  });
}

void TListeSelectionMef::BasculerEtatMef(int index) {
  if (index < 0 || index >= Nombre()) return;
  TElementMef& e = Elements[static_cast<std::size_t>(index)];
  e.Etat = e.Etat == Aucune ? Toutes : (e.Etat == Toutes && e.EtatInitial == Certaines) ? Certaines : Aucune;
}

void TListeSelectionMef::ToutSelectionner(TEtat etat) {
  for (TElementMef& e : Elements) e.Etat = etat;
}

bool TListeSelectionMef::AucunMef() const {
  return std::all_of(Elements.begin(), Elements.end(), [](const TElementMef& e) { return e.Etat == Aucune; });
}

bool TListeSelectionMef::Appliquer() {
  for (const std::uint32_t c : ClassesMef) {
    std::vector<std::uint32_t> tenus = Liens.MEFDeClasse(c);
    std::sort(tenus.begin(), tenus.end());
    for (const TElementMef& e : Elements) {
      const bool tenu = std::binary_search(tenus.begin(), tenus.end(), e.Mef);
      if (e.Etat == Toutes && !tenu && !Liens.AjouterLien(c, e.Mef)) return false;
      if (e.Etat == Aucune && tenu && !Liens.RetirerLien(c, e.Mef)) return false;
    }
  }
  return true;
}

void BasculerLigneMef(TListeSelectionMef& liste, std::int32_t ligne) {
  if (ligne == 0)
    liste.ToutSelectionner(TListeSelectionMef::Aucune);
  else
    liste.BasculerEtatMef(ligne - 1);
}

std::uint8_t CocheLigneMef(const TListeSelectionMef& liste, std::int32_t ligne) {
  if (ligne == 0) return liste.AucunMef() ? 1 : 0;
  if (ligne < 1 || ligne > liste.Nombre()) return 0;
  return static_cast<std::uint8_t>(liste.ElementMef(ligne - 1).Etat);
}

// ---- The half-board days

std::uint8_t TAffichageDemiPensionPourClasse::JoursDeRessource(std::uint32_t classe) const {
  TypeClasse c;
  return TAccesClasses::LireArticle(Base, classe, c) ? c.JoursConcernesDemiPension : 0;
}

bool TAffichageDemiPensionPourClasse::ModifierJours(const std::vector<std::uint32_t>& classes, std::uint8_t jours,
                                                   bool ajout) {
  TNetGenre* table = TAccesClasses::Table(Base);
  if (table == nullptr || classes.empty()) return false;
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t c : classes) (void)tableau->Ajouter(c);
  return AjouterOuRetirerJoursDemiPensionTableauClasses(table, *tableau, jours, ajout);
}

// ---- The cell handlers

bool TexteInitialCelluleClasse(TContexteCommandesClasses& k, const TCelluleClasse& c, std::int32_t colonne,
                               std::string& texte) {
  texte.clear();
  if (colonne == ColClasseNom && (c.EtatListe & EtatListeNouvelElement) != 0) return cmdclPret(k);
  TLigneValeurClasse l;
  const bool parties = colonne != ColClasseInfos;
  if (!cmdclLigne(k, c, true, parties, l)) return false;
  TypeClasse classe;
  TypePartieDeClasse partie;
  const bool estPartie = l.Genre == LignePartie;
  if (estPartie ? !TAccesPartiesDeClasse::LireArticle(l.Base, l.Partie, partie)
                : !TAccesClasses::LireArticle(l.Base, l.Classe, classe))
    return false;
  switch (colonne) {
    case ColClasseNom: texte = estPartie ? LireTexteCourt(&partie.Nom) : LireTexteCourt(&classe.Nom); return true;
    case ColClasseEff:
    case ColClasseEffSaisi: texte = std::to_string(estPartie ? partie.Effectif : classe.Effectif); return true;
    case ColClasseInfos: texte = LireTexteCourt(&classe.Infos); return true;
    default: return false;
  }
}

TReponseCelluleClasse ValiderNomClasse(TContexteCommandesClasses& k, const TCelluleClasse& c, const std::string& saisi) {
  const std::string texte = cmdclSansBlancs(saisi);
  const bool suite = SuiteEditionNomClasse(c);
  if ((c.EtatListe & EtatListeNouvelElement) != 0) {
    // Nothing typed: nothing to create (an empty name is the empty class's).
    if (!cmdclPret(k) || texte.empty()) return {};
    TNetBase* base = cmdclBase(k);
    TNetGenre* table = TAccesClasses::Table(base);
    std::uint32_t classe = 0;
    // The class and its calendar together, or nothing.
    const bool cree = table != nullptr && EssayerDansTransaction(base, [&] {
      if (!CreerClasse(table, texte)) return false;
      classe = TypeQo::ArticleCourant(table->Curseur());
      const std::uint32_t calendrier = CalendrierNouvelleClasse(k);
      return calendrier == 0 || ModifierCalendrierClasseCourante(table, calendrier);
    });
    if (!cree) {
      cmdclErreurNom(k);
      return cmdclFait(false, false);
    }
    // The extraction mark is a view state, written in the record.
    if (classe != TAccesClasses::NumeroVide(base)) (void)SetExtraitClasse(base, classe, true);
    TContenuListeClasses& contenu = k.Classes->ContenuListeClasses;
    MarquerNouvellesLignes(contenu);
    (void)AjouterLigneClasseCreee(contenu, classe);
    ChangerCritereTriClasses(contenu, contenu.Contenu.CritereTri);
    k.Servir().ActualiserAffichages(true, 0, false, false);
    return cmdclFait(true, suite);
  }
  TLigneValeurClasse l;
  if (!cmdclLigne(k, c, true, true, l)) return {};
  std::string ancien;
  (void)TexteInitialCelluleClasse(k, c, ColClasseNom, ancien);
  if (texte == ancien) return cmdclFait(false, suite);
  bool fait = false;
  if (l.Genre == LignePartie)
    fait = !texte.empty() &&
           cmdclOrdrePartie(OrdreModifierTextePartieDeClasse(l.Base, "TOrdreModifierNomPartieDeClasse", l.Partie, texte));
  else
    fait = cmdclSurClasse(l.Base, l.Classe, [&](TNetGenre* t, TResultatParCode** r) {
      return ModifierNomClasseCourante(t, texte, r);
    });
  if (!fait) {
    cmdclErreurNom(k);
    return cmdclFait(false, false);
  }
  cmdclReTri(k, ColClasseNom);
  k.Servir().ActualiserAffichages(true, 0, false, false);
  return cmdclFait(true, suite);
}

TReponseCelluleClasse ValiderEffectifClasse(TContexteCommandesClasses& k, const TCelluleClasse& c,
                                            const std::string& saisi) {
  TLigneValeurClasse l;
  std::string ancien;
  if (!cmdclLigne(k, c, true, true, l) || !TexteInitialCelluleClasse(k, c, ColClasseEff, ancien)) return {};
  const std::string texte = cmdclSansBlancs(saisi);
  const std::uint32_t effectif = texte.empty() ? 0 : static_cast<std::uint32_t>(std::strtoul(texte.c_str(), nullptr, 10));
  bool fait = false;
  if (l.Genre == LignePartie)
    fait = cmdclOrdrePartie(OrdreModifierPartieDeClasse(l.Base, "TOrdreModifierEffectifPartieDeClasse", l.Partie, effectif));
  else
    fait = cmdclSurClasse(l.Base, l.Classe, [&](TNetGenre* t, TResultatParCode** r) {
      return ModifierEffectifClasseCourante(t, effectif, r);
    });
  if (!fait) return cmdclFait(false, false);
  cmdclReTri(k, ColClasseEff);
  cmdclReTri(k, ColClasseEffSaisi);
  k.Servir().ActualiserAffichages(true, RL_Niveaux, true, false);
  return cmdclFait(true, ancien == "0" && (c.Sortie & SortieEditeurQuitte) == 0);
}

TReponseCelluleClasse ValiderInfosClasse(TContexteCommandesClasses& k, const TCelluleClasse& c,
                                         const std::string& saisi) {
  TLigneValeurClasse l;
  std::string ancien;
  if (!cmdclLigne(k, c, true, false, l) || !TexteInitialCelluleClasse(k, c, ColClasseInfos, ancien)) return {};
  const std::string texte = cmdclSansBlancs(saisi);
  if (!cmdclSurClasse(l.Base, l.Classe, [&](TNetGenre* t, TResultatParCode** r) {
        return ModifierInfosClasseCourante(t, texte, r);
      }))
    return cmdclFait(false, false);
  cmdclReTri(k, ColClasseInfos);
  k.Servir().ActualiserAffichages(true, 0, false, false);
  return cmdclFait(true, ancien.empty() && (c.Sortie & SortieEditeurQuitte) == 0);
}

TReponseCelluleClasse EditerNiveauClasse(TContexteCommandesClasses& k, const TCelluleClasse& c) {
  TLigneValeurClasse l;
  if (!cmdclLigne(k, c, true, false, l)) return {};
  IServicesModificationsListes& s = k.Listes->Servir();
  TChoixListe choix = ChoixListeNiveaux(*k.Listes);
  choix.Legende = k.Listes->Traduire("WinAffClasseNiveaux");
  choix.Annuler = k.Listes->Traduire("WinAffClasseAnnuler");
  const std::int32_t rang = RangDeLigneChoisie(s.ChoisirDansListe(choix));
  if (rang < 0) return cmdclFait(false);
  const std::uint32_t niveau = s.NiveauDeRang(static_cast<std::uint32_t>(rang));
  // Always asked, whatever the confirmations.
  const bool propager = TRelationGroupeComposante::EstComposanteDUnGroupe(l.Base, 2, l.Classe) &&
                        s.Question(QuestionRepercuterNiveauClasse, true);
  const bool fait = EssayerDansTransaction(l.Base, [&] {
    return cmdclSurClasse(l.Base, l.Classe, [&](TNetGenre* t, TResultatParCode** r) {
      return ModifierNiveauClasse(t, niveau, propager, r);
    });
  });
  if (!fait) return cmdclFait(false);
  cmdclReTri(k, ColClasseNiv);
  k.Servir().ActualiserAffichages(true, RL_Niveaux, false, false);
  return cmdclFait(true);
}

TReponseCelluleClasse EditerDemiPensionClasse(TContexteCommandesClasses& k, const TCelluleClasse& c) {
  TLigneValeurClasse l;
  if (!cmdclLigne(k, c, true, false, l)) return {};
  return cmdclFait(ModifierDemiPensionClassesSelectionnees(k));
}

TReponseCelluleClasse EditerMEFClasse(TContexteCommandesClasses& k, const TCelluleClasse& c) {
  TLigneValeurClasse l;
  if (!cmdclLigne(k, c, true, false, l) || k.LiensMEF == nullptr) return {};
  if (!ChoisirMEFClassesSelectionnees(k)) return cmdclFait(false);
  k.Servir().ActualiserAffichages(true, 0, false, false);
  return cmdclFait(true);
}

TReponseCelluleClasse BasculerCalendrierCelluleClasse(TContexteCommandesClasses& k, const TCelluleClasse& c) {
  TLigneValeurClasse l;
  if (!cmdclLigne(k, c, true, false, l) || k.Calendrier == nullptr) return {};
  return cmdclFait(BasculerCalendrierClasse(*k.Calendrier, l.Classe));
}

TReponseCelluleClasse EditerProfPrincipalClasse(TContexteCommandesClasses& k, const TCelluleClasse& c) {
  TLigneValeurClasse l;
  if (!cmdclLigne(k, c, true, false, l)) return {};
  const bool fait = k.Servir().ChoisirProfPrincipal(l.Classe);
  if (fait) cmdclReTri(k, ColClasseProfPrincipal);
  (void)cmdclActualiserSiProfPrincipal(k);
  return cmdclFait(fait);
}

TReponseCelluleClasse BasculerHorsEnseignementPartie(TContexteCommandesClasses& k, const TCelluleClasse& c) {
  TLigneValeurClasse l;
  TypePartieDeClasse p;
  if (!cmdclLigne(k, c, false, true, l) || !TAccesPartiesDeClasse::LireArticle(l.Base, l.Partie, p)) return {};
  if (!cmdclOrdrePartie(OrdreModifierPartieDeClasse(l.Base, "TOrdreModifierHorsEnseignementPartieDeClasse", l.Partie,
                                                    p.HorsEnseignement != 0 ? 0u : 1u)))
    return cmdclFait(false);
  cmdclReTri(k, ColClasseHS);
  k.Servir().ActualiserAffichages(true, 0, false, false);
  return cmdclFait(true);
}

TReponseCelluleClasse EditerContraintesClasse(TContexteCommandesClasses& k, const TCelluleClasse& c) {
  TLigneValeurClasse l;
  if (!cmdclLigne(k, c, true, false, l)) return {};
  IServicesCommandesClasses& s = k.Servir();
  const bool fait = s.OuvrirJoursGarantis(l.Classe) == 1;
  if (s.EstAffichageCourant("ZOK", "CLA", "INDISPO") || s.EstAffichageCourant("ZOKANNUEL", "CLA", "INDISPO"))
    s.ActualiserAffichageCourant();
  for (const std::uint8_t colonne : cmdclColonnesContraintes) cmdclReTri(k, colonne);
  return cmdclFait(fait);
}

TReponseCelluleClasse EditerEtablissementClasse(TContexteCommandesClasses& k, const TCelluleClasse& c) {
  TLigneValeurClasse l;
  if (!cmdclLigne(k, c, true, false, l)) return {};
  std::uint32_t etablissement = TAccesClasses::GetEtablissement(l.Base, l.Classe);
  if (!k.Servir().ChoisirEtablissement(etablissement, k.Listes->Traduire("WinAffClasseChoixEtablissement"), etablissement))
    return cmdclFait(false);
  const bool lien = cmdclDivisionAutreEtablissement(l.Base, l.Classe, etablissement);
  if (lien && !k.Listes->Servir().Question(cmdclQuestionCorrespondance(k), k.Listes->AfficherConfirmations))
    return cmdclFait(false);
  // The links removed and the establishment changed together, or neither.
  const bool fait = EssayerDansTransaction(l.Base, [&] {
    if (lien && !k.Servir().SupprimerCorrespondancesGEP(l.Base, l.Classe)) return false;
    return cmdclSurClasse(l.Base, l.Classe, [&](TNetGenre* t, TResultatParCode** r) {
      return ModifierEtablissementClasseCourante(t, etablissement, r);
    });
  });
  if (!fait) return cmdclFait(false);
  cmdclReTri(k, ColClasseEtablissement);
  k.Servir().ActualiserAffichages(true, 0, false, false);
  return cmdclFait(true);
}

// ---- The commands

bool ChoisirMEFClassesSelectionnees(TContexteCommandesClasses& k) {
  if (!cmdclPret(k) || k.LiensMEF == nullptr) return false;  // before any dialog
  const std::vector<std::uint32_t> classes = cmdclClassesSelectionnees(k);
  TListeSelectionMef liste(cmdclBase(k), *k.LiensMEF, classes);
  TChoixListe choix;
  choix.Legende = k.Listes->Traduire("WinAffClasseSelectionnerMEF");
  choix.Annuler = k.Listes->Traduire("WinAffClasseAnnuler");
  choix.AvecModification = false;
  choix.NombreLignes = liste.Nombre() + 1;
  // 250 pixels: the tick's 20, the code's 40, the label.
  TNetBase* base = cmdclBase(k);
  const auto mef = [&liste](std::int32_t rang) { return liste.ElementMef(rang - 1).Mef; };
  choix.Colonnes.push_back({40, 0, MargeLigneChoix, [&k, base, mef](std::int32_t rang) {
                              return rang <= 0 ? k.Listes->Traduire("FicRessoAucun") : TMEF::GetCode(base, mef(rang));
                            }});
  choix.Colonnes.push_back({190, 0, MargeLigneChoix, [base, mef](std::int32_t rang) {
                              return rang <= 0 ? std::string() : TMEF::GetLibelleLong(base, mef(rang));
                            }});
  if (k.Servir().ChoisirMEF(liste, choix) <= 0 || classes.empty()) return false;
  if (classes.size() > 1 &&
      !k.Listes->Servir().Question(k.Listes->Traduire("WinAffClasseConfirmerModifMEFClasse"),
                                   k.Listes->AfficherConfirmations))
    return false;
  if (!EssayerDansTransaction(base, [&] { return liste.Appliquer(); })) return false;
  cmdclReTri(k, ColClasseMEF);
  return true;
}

bool ChoisirMEFEtActualiser(TContexteCommandesClasses& k) {
  const bool fait = ChoisirMEFClassesSelectionnees(k);
  if (fait) k.Servir().ActualiserAffichages(true, 0, false, false);
  return fait;
}

bool ModifierEtablissementClassesSelectionnees(TContexteCommandesClasses& k) {
  if (!cmdclPret(k)) return false;  // before any dialog
  TNetBase* base = cmdclBase(k);
  const std::vector<std::uint32_t> classes = cmdclClassesSelectionnees(k);
  std::uint32_t etablissement = 0;
  if (!k.Servir().ChoisirEtablissement(0, k.Listes->Traduire("WinAffClasseChoixEtablissement"), etablissement))
    return false;
  std::vector<std::uint32_t> liees;
  for (const std::uint32_t c : classes)
    if (cmdclDivisionAutreEtablissement(base, c, etablissement)) liees.push_back(c);
  const std::string question = liees.empty() ? k.Listes->Traduire("WinAffClasseConfirmerModifEtablissementClasse")
                                             : cmdclQuestionCorrespondance(k);
  if (!k.Listes->Servir().Question(question, k.Listes->AfficherConfirmations)) return false;
  // The links the user was told of removed with the establishment order, in one transaction.
  const bool fait = EssayerDansTransaction(base, [&] {
    for (const std::uint32_t c : liees)
      if (!k.Servir().SupprimerCorrespondancesGEP(base, c)) return false;
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (const std::uint32_t c : classes) (void)tableau->Ajouter(c);
    return ModifierEtablissementTableauClasses(TAccesClasses::Table(base), *tableau, etablissement);
  });
  if (fait) cmdclReTri(k, ColClasseEtablissement);
  k.Servir().ActualiserAffichages(true, 1, true, false);
  return fait;
}

bool ModifierDemiPensionClassesSelectionnees(TContexteCommandesClasses& k) {
  if (!cmdclPret(k)) return false;  // before any dialog
  TAffichageDemiPensionPourClasse affichage(cmdclBase(k), cmdclClassesSelectionnees(k));
  const bool fait = k.Servir().ChoisirJoursDemiPension(affichage);
  k.Servir().ActualiserAffichages(true, 0, false, false);
  return fait;
}

void AffecterProfPrincipalClasseMarquee(TContexteCommandesClasses& k) {
  if (!cmdclPret(k)) return;  // before any dialog
  const std::vector<std::uint32_t> marques = k.Servir().ElementsMarques();
  if (marques.empty()) return;
  TGenreListeClasses& g = k.Classes->ContenuListeClasses.Genre;
  g.Verrouiller();
  TRessourceElement r;
  if (RessourceElementAffichage(*k.Listes, genreaffichage::Classes, marques.front(), r) && r.Genre == r.GenrePropre &&
      r.Genre == 2)
    (void)k.Servir().ChoisirProfPrincipal(r.Numero);
  cmdclReTri(k, ColClasseProfPrincipal);
  (void)cmdclActualiserSiProfPrincipal(k);
  (void)ActualiserListeClassesApresModification(*k.Classes);
  g.Deverrouiller();
}

bool VerifierCorrespondanceEtablissement(TContexteCommandesClasses& k, std::uint32_t classe,
                                         std::uint32_t etablissement) {
  TNetBase* base = cmdclBase(k);
  if (!cmdclDivisionAutreEtablissement(base, classe, etablissement)) return true;
  if (!cmdclPret(k) || !k.Listes->Servir().Question(cmdclQuestionCorrespondance(k), k.Listes->AfficherConfirmations))
    return false;
  return EssayerDansTransaction(base, [&] { return k.Servir().SupprimerCorrespondancesGEP(base, classe); });
}

}  // namespace brevanor
